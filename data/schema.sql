-- Korvane's bullet database (bullets.mdb, an SQLite file beside the program).
-- The windows read bullets, loads and commercial cartridges; their grids write them back.
-- Texts compare without regard to case (COLLATE NOCASE); the CHECKs keep a number field numeric.
PRAGMA user_version = 1;

CREATE TABLE bullets (
    "ID#"            INTEGER PRIMARY KEY AUTOINCREMENT,
    Brand            TEXT COLLATE NOCASE,
    Name             TEXT COLLATE NOCASE,
    Caliber          TEXT NOT NULL COLLATE NOCASE CHECK (trim(Caliber) <> ''),
    Diameter         REAL CHECK (Diameter IS NULL OR (typeof(Diameter) IN ('integer', 'real') AND Diameter > 0 AND Diameter < 2)),
    Weight           REAL NOT NULL CHECK (typeof(Weight) IN ('integer', 'real') AND Weight > 0),
    "Bal Coef"       REAL CHECK ("Bal Coef" IS NULL OR (typeof("Bal Coef") IN ('integer', 'real') AND "Bal Coef" > 0 AND "Bal Coef" < 2)),
    -- Beyond the fields the windows use: what the maker publishes and where the row came from.
    "G7 Coef"        REAL CHECK ("G7 Coef" IS NULL OR (typeof("G7 Coef") IN ('integer', 'real') AND "G7 Coef" > 0 AND "G7 Coef" < 2)),
    "BC Bands"       TEXT,  -- velocity-banded G1 figures as [[bc, from ft/s, to ft/s or null], ...]
    "Product Number" TEXT,
    Description      TEXT,
    Kind             TEXT CHECK (Kind IS NULL OR Kind IN ('rifle', 'pistol')),
    Source           TEXT
);
CREATE INDEX bullets_caliber ON bullets (Caliber);

-- The same bullets under the second name the program uses; writes go to the table.
CREATE VIEW data AS SELECT * FROM bullets;
CREATE TRIGGER data_insert INSTEAD OF INSERT ON data BEGIN
    INSERT INTO bullets ("ID#", Brand, Name, Caliber, Diameter, Weight, "Bal Coef")
    VALUES (NEW."ID#", NEW.Brand, NEW.Name, NEW.Caliber, NEW.Diameter, NEW.Weight, NEW."Bal Coef");
END;
CREATE TRIGGER data_update INSTEAD OF UPDATE ON data BEGIN
    UPDATE bullets SET Brand = NEW.Brand, Name = NEW.Name, Caliber = NEW.Caliber, Diameter = NEW.Diameter,
                       Weight = NEW.Weight, "Bal Coef" = NEW."Bal Coef"
    WHERE "ID#" = OLD."ID#";
END;
CREATE TRIGGER data_delete INSTEAD OF DELETE ON data BEGIN
    DELETE FROM bullets WHERE "ID#" = OLD."ID#";
END;

-- The caliber list, read from the rows each time so a caliber typed into the grid joins it;
-- smallest diameter first, unknown diameters last, never an empty entry.
CREATE VIEW calibers AS
    SELECT Caliber FROM bullets
    WHERE trim(Caliber) <> ''
    GROUP BY Caliber
    ORDER BY min(Diameter) IS NULL, min(Diameter), Caliber;

-- Powder loads the user records for a bullet. None are shipped: a wrong charge can wreck a rifle.
CREATE TABLE Loads (
    LoadID            INTEGER PRIMARY KEY AUTOINCREMENT,
    BulletID          INTEGER NOT NULL REFERENCES bullets ("ID#") ON UPDATE CASCADE ON DELETE RESTRICT,
    Powder            TEXT COLLATE NOCASE,
    "gm Powder"       REAL CHECK ("gm Powder" IS NULL OR (typeof("gm Powder") IN ('integer', 'real') AND "gm Powder" > 0)),
    "Muzzle Velocity" REAL CHECK ("Muzzle Velocity" IS NULL OR (typeof("Muzzle Velocity") IN ('integer', 'real') AND "Muzzle Velocity" > 0))
);
CREATE INDEX loads_bullet ON Loads (BulletID);

-- Factory cartridges with the velocities printed on the box; the user types them in.
CREATE TABLE CommAmmo (
    ID        INTEGER PRIMARY KEY AUTOINCREMENT,
    Brand     TEXT COLLATE NOCASE,
    Cartridge TEXT NOT NULL COLLATE NOCASE CHECK (trim(Cartridge) <> ''),
    Type      TEXT COLLATE NOCASE,
    Weight    REAL CHECK (Weight IS NULL OR (typeof(Weight) IN ('integer', 'real') AND Weight > 0)),
    MuzVel    REAL CHECK (MuzVel IS NULL OR (typeof(MuzVel) IN ('integer', 'real') AND MuzVel > 0)),
    Vel100    REAL CHECK (Vel100 IS NULL OR (typeof(Vel100) IN ('integer', 'real') AND Vel100 > 0)),
    Vel200    REAL CHECK (Vel200 IS NULL OR (typeof(Vel200) IN ('integer', 'real') AND Vel200 > 0)),
    Vel300    REAL CHECK (Vel300 IS NULL OR (typeof(Vel300) IN ('integer', 'real') AND Vel300 > 0)),
    Vel400    REAL CHECK (Vel400 IS NULL OR (typeof(Vel400) IN ('integer', 'real') AND Vel400 > 0)),
    Vel500    REAL CHECK (Vel500 IS NULL OR (typeof(Vel500) IN ('integer', 'real') AND Vel500 > 0))
);
CREATE INDEX commammo_cartridge ON CommAmmo (Cartridge);

CREATE VIEW cartridges AS
    SELECT Cartridge AS cartridge FROM CommAmmo
    WHERE trim(Cartridge) <> ''
    GROUP BY Cartridge
    ORDER BY Cartridge;
