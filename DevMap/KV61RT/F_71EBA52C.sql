-- The models of device-map key 71EBA52C on the KV61RT window (KV61RT-JR6-N4, KV61RT-RK6-N4, KV61RT-E6-N4):
-- their library entries, whose page trees F_ModelPages.sql then writes.
CREATE TEMP TABLE ModelDevs (DevID INTEGER PRIMARY KEY);
INSERT INTO ModelDevs (DevID) VALUES (202), (203), (204);
