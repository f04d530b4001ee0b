"""The check of the model databases' SQL text: the shipped keys pass, and each kind of fault is refused."""

import unittest

import model_db_check as check


def faults_after(key, *statements):
    db = check.build(check.key_sql(key))
    for s in statements:
        db.execute(s)
    return check.check(db, check.KEY_GROUPS[key])


class ShippedModels(unittest.TestCase):
    def test_every_key_passes(self):
        for key in check.KEY_GROUPS:
            with self.subTest(key=key):
                self.assertEqual(faults_after(key), [])


class RefusedFaults(unittest.TestCase):
    CASES = [
        # An emulated value above its type's maximum: МТЗ1 of the first group at 5.00 A, the maximum 4.
        ('value outside limits', '71EBA52C',
         ["UPDATE tblTypeNumber SET MaxValue = 4 WHERE Name = 'tnUstI'"],
         'MapSetingsB_UST\\ToAI_Ix_GRP1_MTZ1_Ust: emulated 5 outside 0..4'),
        ('list value unknown', 'F39EDC62',
         ["DELETE FROM tblTypeList WHERE Name = 'lsZNType' AND Value = 1"],
         'MapSetingsB_UST\\ToAI_Ix_GRP1_ZN3_Type: emulated 1 is not a value of lsZNType'),
        ('structures overlap', '71EBA52C',
         ["UPDATE tblStructure SET \"Offset\" = 5 WHERE ParentType = 'tpMTZ' AND Name = 'Mode'"],
         'tpMTZ: Mode overlaps Dir'),
        ('cluster length differs', 'F39EDC62',
         ["UPDATE tblAdresMap SET Length = Length + 2 WHERE Name = 'MapRamAIRx_vrIOAI_RX'"],
         'MapRamAIRx_vrIOAI_RX: length 42, its structure tpAIRx holds 40'),
        ('element length differs', '71EBA52C',
         ["UPDATE tblStructure SET LengthInByte = 6 WHERE ParentType = 'tpGrp' AND Name = 'MTZ'"],
         'tpGrp.MTZ: length 6, its structure tpMTZ holds 7'),
        ('caption missing', '71EBA52C',
         ["DELETE FROM tblCaptions WHERE Name = 'capKC'"],
         'tpGrp.KC: caption capKC does not exist'),
        ('type missing', 'F39EDC62',
         ["DELETE FROM tblTypeNumber WHERE Name = 'tnUstF'"],
         'tpACHRC.F: number type tnUstF does not exist'),
        ('tree node without registers', '71EBA52C',
         ["DELETE FROM tblStructure WHERE ParentType = 'tpGrp' AND Name = 'LZSh'"],
         'tree Settings node ЛЗШ: MapSetingsB_UST\\ToAI_Ix_GRP1_LZSh holds no register'),
        ('measurement of no register', 'F39EDC62',
         ["UPDATE MeasEthLinks SET RegName = 'Meas_Uab_U' WHERE RegName = 'Meas_PPV_phsAB_U'"],
         'measurement list: register Meas_Uab_U does not exist'),
    ]

    def test_each_fault_is_named(self):
        for name, key, statements, expected in self.CASES:
            with self.subTest(name):
                self.assertIn(expected, faults_after(key, *statements))


if __name__ == '__main__':
    unittest.main()
