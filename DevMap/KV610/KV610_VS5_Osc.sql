-- KV610-VS5 oscillograms: the COMTRADE 1999 configuration templates of two sides, one per language, in place
-- of the eleven-channel ones. A data line keeps the number, the time and eight currents: the high side's
-- three, the low side's three and the two neutral inputs, numbered 1 to 8.
BEGIN TRANSACTION;
DELETE FROM Storage WHERE Section = 'frmGetOscil' AND "Key" IN ('ComTradeConfigFile_Ru', 'ComTradeConfigFile_En', 'ComTradeConfigFile_Ua');
INSERT INTO Storage (Section, "Key", Value)
SELECT 'frmGetOscil', 'ComTradeConfigFile_' || l,
       '{STATION},{DEVNAME} {SN},1999' || char(13, 10) || '8,8A,0D' || char(13, 10) ||
       (SELECT group_concat(line, char(13, 10)) FROM (
            SELECT c.i || ',' || c.Name || ',,,A,{' || c.Name || '_A},{' || c.Name || '_B},0,-32767,32767,{' || c.Name ||
                   '_KT},1,P' AS line
            FROM (SELECT 1 AS i, 'Ia_vn' AS Name UNION ALL SELECT 2, 'Ib_vn' UNION ALL SELECT 3, 'Ic_vn'
                  UNION ALL SELECT 4, 'Ia_nn' UNION ALL SELECT 5, 'Ib_nn' UNION ALL SELECT 6, 'Ic_nn'
                  UNION ALL SELECT 7, 'In1' UNION ALL SELECT 8, 'In2') AS c ORDER BY c.i)) || char(13, 10) ||
       '50' || char(13, 10) || '1' || char(13, 10) || '1200,{endsamp}' || char(13, 10) ||
       '{dateTimeHome}' || char(13, 10) || '{dateTimeStart}' || char(13, 10) || 'ASCII' || char(13, 10) || '1' || char(13, 10)
FROM (SELECT 'Ru' AS l UNION ALL SELECT 'En' UNION ALL SELECT 'Ua');
COMMIT;
