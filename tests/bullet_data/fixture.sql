-- A small bullet database for the tests: made-up makers and figures (never real load data).
BEGIN;
INSERT INTO bullets ("ID#", Brand, Name, Caliber, Diameter, Weight, "Bal Coef") VALUES
    (1, 'Hornady', 'ELD Match', '.308', 0.308, 168, 0.523),
    (2, 'Sierra', 'MatchKing', '.308', 0.308, 168, 0.462),
    (3, 'Barnes', 'TSX', '.308', 0.308, 150, 0.369),
    (4, 'berger', 'VLD', '.308', 0.308, 168, 0.5),
    (5, 'Hornady', 'V-MAX', '.224', 0.224, 55, 0.255),
    (6, 'Speer', 'Hot-Cor', '.308', 0.308, 180, 0.5),
    (7, 'Lapua', 'Scenar', '.264', 0.264, 139, 0.615),
    (8, 'Maker T', 'Quote Test', '.30''06" OR 1=1 --', 0.308, 150, 0.4),
    (9, 'Maker L', 'Upper', '.338 LAPUA', 0.338, 250, 0.6),
    (10, 'Maker L', 'Lower', '.338 lapua', 0.338, 300, 0.7),
    (17, 'Maker S', 'Seventeen', '.172', 0.172, 20, 0.185);
INSERT INTO Loads (BulletID, Powder, "gm Powder", "Muzzle Velocity") VALUES
    (1, 'Test Powder A', 10.5, 2750),
    (1, 'Test Powder B', 11, 2700),
    (2, 'Test Powder C', 12, 2650);
INSERT INTO CommAmmo (Brand, Cartridge, Type, Weight, MuzVel, Vel100, Vel200, Vel300, Vel400, Vel500) VALUES
    ('Maker B', 'Test Magnum', 'Soft Point', 180, 2900, 2700, 2500, 2300, 2100, 1900),
    ('maker a', 'Test Magnum', 'Hollow Point', 180, 2950, 2750, 2550, 2350, 2150, 1950),
    ('Maker C', 'Test Magnum', 'Solid', 150, 3000, 2800, 2600, 2400, 2200, 2000),
    ('Maker D', 'Test Short', 'No 300', 150, 2700, 2500, 2300, NULL, 1900, 1700),
    ('Maker A', 'Alpha Test', 'Round Nose', 100, 2600, 2400, 2200, 2000, 1800, 1600);
COMMIT;
