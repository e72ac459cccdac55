-- A few made-up rows for the hostile-input tests (never real load data).
BEGIN;
INSERT INTO bullets ("ID#", Brand, Name, Caliber, Diameter, Weight, "Bal Coef") VALUES
    (1, 'Maker A', 'Match', '.308', 0.308, 168, 0.462),
    (2, 'Maker B', 'Hunter', '.308', 0.308, 150, 0.4),
    (3, 'Maker C', 'Varmint', '.224', 0.224, 55, 0.255);
INSERT INTO Loads (BulletID, Powder, "gm Powder", "Muzzle Velocity") VALUES
    (1, 'Test Powder A', 10.5, 2750),
    (1, 'Test Powder B', 11, 2700);
INSERT INTO CommAmmo (Brand, Cartridge, Type, Weight, MuzVel, Vel100, Vel200, Vel300, Vel400, Vel500) VALUES
    ('Maker A', 'Test Magnum', 'Soft Point', 180, 2900, 2700, 2500, 2300, 2100, 1900),
    ('Maker B', 'Test Magnum', 'Hollow Point', 150, 3000, 2800, 2600, 2400, 2200, 2000);
COMMIT;
