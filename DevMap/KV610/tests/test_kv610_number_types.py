"""The built KV610-family model databases: every number register's type reads no more bytes than the
register has, and every emulated value gives those bytes; a type that does not fit fails every read of the
register, emulated or from a relay.

    KV610_MODEL_DIR=<build>/bin/DevMap/KV610 /usr/bin/python3 -m unittest test_kv610_number_types
"""

import glob
import os
import sqlite3
import unittest

FAULTS = """
SELECT a.Name, t.NumName, t.IntPart, t.realPart, a.Size * a.Count, length(r.EmulData)
FROM AddressMap a JOIN TypeNumber t ON t.NumName = a.TypeName
LEFT JOIN RegData r ON r.RegName = a.Name
WHERE t.IntPart < 0 OR t.realPart < 0 OR t.IntPart + t.realPart > a.Size * a.Count
   OR (r.EmulData IS NOT NULL AND length(r.EmulData) < t.IntPart + t.realPart)
"""


class NumberTypes(unittest.TestCase):
    def test_every_number_type_fits_its_register(self):
        folder = os.environ.get('KV610_MODEL_DIR', '')
        files = sorted(glob.glob(os.path.join(folder, '*.db')))
        self.assertTrue(files, 'no model database in ' + folder)
        for path in files:
            with self.subTest(model=os.path.basename(path)):
                db = sqlite3.connect('file:' + path + '?mode=ro', uri=True)
                try:
                    faults = db.execute(FAULTS).fetchall()
                finally:
                    db.close()
                self.assertEqual(faults, [], 'register, type, integer and fraction bytes, register bytes, '
                                             'emulated bytes')


if __name__ == '__main__':
    unittest.main()
