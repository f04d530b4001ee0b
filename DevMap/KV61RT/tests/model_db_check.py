"""Checks a KV61RT model database built from its SQL text: every memory area's image and length agree with
its structure type, no two elements of a structure overlap, every name a row gives (caption, type, list and
bit captions, the settings, configuration, information and measurement tree nodes of the model packages, the
registers of the measurement list) exists, and every emulated number or list value lies inside its register's
limits.

    /usr/bin/python3 model_db_check.py KEY...      (KEY: 71EBA52C, F39EDC62; prints the faults found)
"""

import os
import re
import sqlite3
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SQL_DIR = os.path.dirname(HERE)
TREE_TABLES = os.path.join(SQL_DIR, '..', '..', 'DevPackages', 'KV61RT', 'models', 'tables', 'TreeTables.cpp')

# The model groups of the tree tables each key serves.
KEY_GROUPS = {'71EBA52C': ('gA', 'gB'), 'F39EDC62': ('gC',)}
# Tree name -> (cluster, path below it) as the windows root them.
TREE_ROOTS = {
    'Settings': ('MapSetingsB_UST', 'ToAI_Ix_GRP'), 'Config': ('MapSetingsB_UST', 'ToAI_StDataAI'),
    'SetGroup': ('MapSetingsB_UST', 'CGroup'), 'Meas': ('MapRamAIRx_vrIOAI_RX', 'Meas'),
    'MeasCalc': ('MapRamAIRx_vrIOAI_RX', 'MeasCalc'), 'UserInfo': ('MapSetingsB_UserInfo', 'Dev'),
    'UserNames': ('MapSetingsB_UserInfo', 'Names'), 'UserWorkNames': ('MapSetingsB_UserInfo', 'Names_Works'),
}
SETTINGS_GROUPS = 2
# List registers whose high bits flag something else than the value (a failure code with bit 7 carries its
# group's data): the mask of the value.
FLAGGED_LISTS = {'lsFailCode': 0x7F}


def build(sql_texts):
    db = sqlite3.connect(':memory:')
    for text in sql_texts:
        db.executescript(text)
    return db


def key_sql(key):
    texts = []
    for name in ('KV61RT_Base.sql', key + '.sql', 'ModelCommon.sql'):
        with open(os.path.join(SQL_DIR, name), encoding='utf-8') as f:
            texts.append(f.read())
    return texts


class Model:
    def __init__(self, db):
        self.db = db
        self.struct = {}
        for row in db.execute('SELECT Name, TypeName, ParentType, DataType, Count, "Offset", LengthInByte, '
                              'NameFirstIndex, CaptionName FROM tblStructure'):
            self.struct.setdefault(row[2], []).append(row)
        self.numbers = {r[0]: r[1:] for r in db.execute(
            'SELECT Name, MinValue, MaxValue, Step, IntPart, RealPart FROM tblTypeNumber')}
        self.lists = {}
        for name, value in db.execute('SELECT Name, Value FROM tblTypeList'):
            self.lists.setdefault(name, set()).add(value)
        self.binaries = {r[0] for r in db.execute('SELECT Name FROM tblTypeBinary')}
        self.captions = {r[0] for r in db.execute('SELECT Name FROM tblCaptions')}

    def size(self, type_name):
        return max((r[5] + r[4] * r[6] for r in self.struct.get(type_name, [])), default=0)

    def registers(self, type_name, prefix=''):
        """(full name, type, data type, offset, size) of every register below type_name, in the image."""
        for name, typ, _, dtype, count, offset, length, first, _ in self.struct.get(type_name, []):
            if dtype == 'str':
                yield prefix + name, typ, dtype, offset, count
                continue
            for k in range(count):
                full = prefix + name + (str(k + first) if count > 1 or first else '')
                at = offset + k * length
                if dtype == 'struc':
                    for reg in self.registers(typ, full + '_'):
                        yield reg[0], reg[1], reg[2], at + reg[3], reg[4]
                else:
                    yield full, typ, dtype, at, length

    def dirs(self, cluster_type):
        """The directories (structure paths) of a cluster with the number of registers right inside each."""
        found = {}
        for full, _, _, _, _ in self.registers(cluster_type):
            head, _, _ = full.rpartition('_')
            while True:
                found[head] = found.get(head, 0) + (1 if head == full.rpartition('_')[0] else 0)
                if '_' not in head:
                    break
                head = head.rpartition('_')[0]
        return found


def decode(data, int_part, real_part, minimum, maximum):
    whole = int.from_bytes(data[:int_part], 'big') if int_part else 0
    frac = int.from_bytes(data[int_part:int_part + real_part], 'big') / (256 ** real_part) if real_part else 0
    value = whole + frac
    if value > maximum and minimum < 0 and data and data[0] & 0x80:
        value = -((int.from_bytes(bytes([data[0] & 0x7F]) + data[1:int_part], 'big') if int_part else 0) + frac)
    return value


def check_structures(m, faults):
    for parent, rows in m.struct.items():
        spans = sorted((r[5], r[5] + r[4] * r[6], r[0]) for r in rows)
        for (a0, a1, an), (b0, _, bn) in zip(spans, spans[1:]):
            if b0 < a1:
                faults.append('%s: %s overlaps %s' % (parent, bn, an))
        for name, typ, _, dtype, count, offset, length, _, caption in rows:
            where = '%s.%s' % (parent, name)
            if caption not in m.captions:
                faults.append('%s: caption %s does not exist' % (where, caption))
            if dtype == 'struc':
                if typ not in m.struct:
                    faults.append('%s: structure %s does not exist' % (where, typ))
                elif m.size(typ) != length:
                    faults.append('%s: length %d, its structure %s holds %d' % (where, length, typ, m.size(typ)))
            elif dtype == 'num':
                if typ not in m.numbers:
                    faults.append('%s: number type %s does not exist' % (where, typ))
                elif sum(m.numbers[typ][3:5]) != length:
                    faults.append('%s: length %d, number type %s has %d' % (where, length, typ, sum(m.numbers[typ][3:5])))
            elif dtype == 'lst' and typ not in m.lists:
                faults.append('%s: list type %s does not exist' % (where, typ))
            elif dtype == 'bin' and typ not in m.binaries:
                faults.append('%s: bit-set type %s does not exist' % (where, typ))
    for name, value, caption in m.db.execute('SELECT Name, Value, CaptionName FROM tblTypeList'):
        if caption not in m.captions:
            faults.append('list %s value %d: caption %s does not exist' % (name, value, caption))
    for name, bit, lst, caption in m.db.execute('SELECT Name, BitName, ListName, CaptionName FROM tblTypeBinary'):
        if caption not in m.captions:
            faults.append('bit set %s.%s: caption %s does not exist' % (name, bit, caption))
        if lst and lst not in m.lists:
            faults.append('bit set %s.%s: list %s does not exist' % (name, bit, lst))


def check_areas(m, faults):
    for name, typ, length, emul in m.db.execute('SELECT Name, TypeName, Length, EmulData FROM tblAdresMap'):
        if typ not in m.struct:
            faults.append('%s: structure %s does not exist' % (name, typ))
            continue
        if m.size(typ) != length:
            faults.append('%s: length %d, its structure %s holds %d' % (name, length, typ, m.size(typ)))
        if emul is None:
            continue
        emul = bytes(emul)
        if len(emul) != length:
            faults.append('%s: emulation data of %d bytes for a length of %d' % (name, len(emul), length))
        for reg, rtyp, dtype, at, size in m.registers(typ):
            data = emul[at:at + size]
            if len(data) < size or all(b == 0xFF for b in data):
                continue
            if dtype == 'num' and rtyp in m.numbers:
                lo, hi, _, ip, rp = m.numbers[rtyp]
                value = decode(data, ip, rp, lo, hi)
                if not lo - 1e-9 <= value <= hi + 1e-9:
                    faults.append('%s\\%s: emulated %g outside %g..%g' % (name, reg, value, lo, hi))
            elif dtype == 'lst' and rtyp in m.lists and data[0] & FLAGGED_LISTS.get(rtyp, 0xFF) not in m.lists[rtyp]:
                faults.append('%s\\%s: emulated %d is not a value of %s' % (name, reg, data[0], rtyp))


def tree_rows(groups):
    with open(TREE_TABLES, encoding='utf-8') as f:
        text = f.read()
    for tree, grp, node, count in re.findall(r'\{"(\w+)",\s*(g\w+),\s*"([^"]*)",\s*(\d+)', text):
        if any(g in grp for g in groups) or grp == 'gABC' or (grp == 'gAB' and set(groups) & {'gA', 'gB'}) \
                or (grp == 'gBC' and set(groups) & {'gB', 'gC'}):
            yield tree, node, int(count)


def check_trees(m, groups, faults):
    dirs = {}
    for name, typ in m.db.execute('SELECT Name, TypeName FROM tblAdresMap'):
        dirs[name] = m.dirs(typ)
    for tree, node, count in tree_rows(groups):
        if tree not in TREE_ROOTS:
            continue
        cluster, root = TREE_ROOTS[tree]
        parts = node.split('|')
        mask = parts[0]
        if mask.startswith('$'):
            continue
        reps = parts[3].split(',') if len(parts) > 3 and parts[3] else []
        indexes = reps or ([str(i) for i in range(1, count + 1)] if count else [''])
        if count and not reps and '?' not in mask:
            mask += '?'
        roots = [root + str(g) for g in range(1, SETTINGS_GROUPS + 1)] if tree == 'Settings' else [root]
        for r in roots:
            for i in indexes:
                path = r + '_' + mask.replace('?', i)
                if not dirs.get(cluster, {}).get(path):
                    faults.append('tree %s node %s: %s\\%s holds no register' % (tree, parts[1] if len(parts) > 1 else mask,
                                                                             cluster, path))


def check_measurement_list(m, faults):
    """The measurement list names registers of the measurement area and ratio registers of the settings."""
    tables = {r[0] for r in m.db.execute("SELECT name FROM sqlite_master WHERE type = 'table'")}
    if 'MeasEthLinks' not in tables:
        return
    areas = dict(m.db.execute('SELECT Name, TypeName FROM tblAdresMap'))
    meas = {r[0] for r in m.registers(areas.get('MapRamAIRx_vrIOAI_RX', ''))}
    ratios = {r[0] for r in m.registers(areas.get('MapSetingsB_UST', ''))}
    for reg, kt in m.db.execute('SELECT L.RegName, P.KTRegName FROM MeasEthLinks L '
                                'LEFT JOIN MeasEthParams P ON P.Link = L.RegLink WHERE L.Enabled <> 0'):
        if reg not in meas:
            faults.append('measurement list: register %s does not exist' % reg)
        if kt and 'ToAI_StDataAI_KT_' + kt not in ratios:
            faults.append('measurement list %s: ratio register ToAI_StDataAI_KT_%s does not exist' % (reg, kt))


def check(db, groups):
    m = Model(db)
    faults = []
    check_structures(m, faults)
    check_areas(m, faults)
    check_trees(m, groups, faults)
    check_measurement_list(m, faults)
    return faults


def main(keys):
    bad = 0
    for key in keys:
        faults = check(build(key_sql(key)), KEY_GROUPS[key])
        for f in faults:
            print('%s: %s' % (key, f))
        bad += len(faults)
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:] or sorted(KEY_GROUPS)))
