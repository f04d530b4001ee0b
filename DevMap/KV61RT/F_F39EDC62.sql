-- The models of device-map key F39EDC62 on the KV61RT window (KV61RT-U6-N5, KV61RT-Y6-N4, KV61RT-U6-N4):
-- their library entries, whose page trees F_ModelPages.sql then writes.
CREATE TEMP TABLE ModelDevs (DevID INTEGER PRIMARY KEY);
INSERT INTO ModelDevs (DevID) VALUES (207), (208), (209);
