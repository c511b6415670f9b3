-- One module of the plug-in in a real session of Ardour (ardour7-lua, "None (Dummy)" backend):
-- a MIDI track with the plug-in, an arrangement chosen as the host's program (Ardour must
-- show its values), channel programs and a level chosen through its parameters, two seconds of transport, save, close, reopen, and checks of what came
-- back: the parameter values, the arrangement, the state saved again, the defaults (and
-- the host's reset to them) and what the simulated instrument received. Prints one line per check and a summary; exits 1 on a failure.
--
-- ardour7-lua -- session.lua <vst3|vst2> <session folder> <instrument log> <settings folder>
-- The caller sets VOXLET_SIMULATOR, VOXLET_SIMULATOR_LOG (the same log), VOXLET_APPDATA_DIR
-- and a ports file naming "ZQ 6 Simulator" in the settings folder.

local kind, folder, logPath, settingsFolder = arg[1], arg[2], arg[3], arg[4]
local pluginType = kind == "vst2" and ARDOUR.PluginType.LXVST or ARDOUR.PluginType.VST3
local sessionName = "voxlet-" .. kind
local label = kind == "vst2" and "VST2" or "VST3"

-- Positions of the plug-in's parameters (channel block: channel * 16 + k).
local levelCh5 = 4 * 16 + 10 -- range -96..24 dB
local programOf = function (channel) return (channel - 1) * 16 + 11 end -- range 1..8191
local bankOf = function (channel) return (channel - 1) * 16 + 14 end -- range 0..31
local numberOf = function (channel) return (channel - 1) * 16 + 15 end -- range 0..127
local chosenPrograms = { { channel = 1, program = 130 }, { channel = 5, program = 250 }, { channel = 10, program = 7 } }
local chosenArrangement = 2
-- Arrangement 2 as the plug-in holds it, channel by channel: program (bank x 128 + number),
-- level in dB (each program brings its own) and pan.
local arrangementChannels = {
	{ 148, -1, -8 }, { 48, -10, 23 }, { 1235, 5, 0 }, { 1175, 3, 0 }, { 130, -1, 0 }, { 19, -7, -2 },
	{ 108, -12, 0 }, { 116, 4, 0 }, { 145, 0, 0 }, { 110, -6, -16 }, { 253, 1, 0 }, { 1513, -3, 0 },
	{ 771, 4, 0 }, { 1555, -4, 0 }, { 33, -11, 0 }, { 189, 2, -14 } }
local levelOf = function (channel) return (channel - 1) * 16 + 10 end -- range -96..24 dB
local panOf = function (channel) return (channel - 1) * 16 + 9 end -- range -64..64
local levelValue = (6 + 96) / 120 -- +6 dB
local levelBlock = { "B4 6E 01", "B4 6F 00", "B4 70 01", "B4 71 00", "B4 72 14", "B4 76 40", "B4 77 06" }

local failures = 0
local function check (ok, what)
	print (string.format ("  %s  %s: %s", ok and "ok  " or "FAIL", label, what))
	io.stdout:flush ()
	if not ok then failures = failures + 1 end
	return ok
end

local function wait (ms) ARDOUR.LuaAPI.usleep (ms * 1000) end

local function finish ()
	print (string.format ("%s: %s (%d failed)", label, failures == 0 and "PASS" or "FAIL", failures))
	os.exit (failures == 0 and 0 or 1)
end

local function readLines (path)
	local lines = {}
	local f = io.open (path, "r")
	if f then
		for line in f:lines () do
			if line ~= "" then lines[#lines + 1] = line end
		end
		f:close ()
	end
	return lines
end

-- Waits until the instrument's log has stopped growing for half a second (at most 10 s):
-- the plug-in sends channel programs from its message thread, coalesced over 100 ms.
local function settle (path)
	local last, still = -1, 0
	for _ = 1, 40 do
		local n = #readLines (path)
		if n == last then still = still + 1 else still = 0 end
		if still >= 2 then return end
		last = n
		wait (250)
	end
end

local function findLine (lines, wanted, from)
	for i = from or 1, #lines do
		if lines[i] == wanted then return i end
	end
	return nil
end

-- The program last sent for a channel (1..16): the instrument's message F0 07 46 08 00 20 ch bank number F7.
local function lastProgramSent (lines, channel)
	local last = nil
	for _, l in ipairs (lines) do
		local ch, bank, number = l:match ("^F0 07 46 08 00 20 (%x%x) (%x%x) (%x%x) F7$")
		if ch and tonumber (ch, 16) == channel - 1 then last = tonumber (bank, 16) * 128 + tonumber (number, 16) end
	end
	return last
end

local function hasBlock (lines, block, from)
	local at = from or 1
	while true do
		at = findLine (lines, block[1], at)
		if not at then return false end
		local whole = true
		for i = 2, #block do
			if lines[at + i - 1] ~= block[i] then whole = false break end
		end
		if whole then return true end
		at = at + 1
	end
end

local function near (a, b) return a ~= nil and b ~= nil and math.abs (a - b) < 1e-5 end
local function bankValue (program) return (program // 128) / 31 end
local function numberValue (program) return (program % 128) / 127 end

-- The plug-in's settings file keeps "^|entry|^" items; entry 43 turns the MIDI clock output on.
local function turnClockOutputOn ()
	local path = settingsFolder .. "/talmipzq6.dat"
	local f = io.open (path, "rb")
	if not f then return false end
	local text = f:read ("*a")
	f:close ()
	local entries = {}
	for entry in text:gmatch ("%^|(.-)|%^") do entries[#entries + 1] = entry end
	if #entries <= 43 then return false end
	entries[44] = "1"
	f = io.open (path .. ".tmp", "wb")
	f:write ("^|" .. table.concat (entries, "|^^|") .. "|^")
	f:close ()
	return os.rename (path .. ".tmp", path)
end

-- The plug-in's state as Ardour saved it in the session file: the chunk element's attributes
-- (the VST2 module's current program) and its base64 text.
local function savedState (path)
	local f = io.open (path, "r")
	if not f then return nil, nil end
	local text = f:read ("*a")
	f:close ()
	return text:match ("<chunk([^>]*)>([^<]*)</chunk>")
end

local function programAttribute (attributes)
	return attributes and tonumber (attributes:match ('program="(%d+)"')) or nil
end

-- Every parameter value as the host sees it, by control input.
local function snapshot (proc, plugin)
	local values = {}
	local n = 0
	while n < plugin:parameter_count () do
		local value, ok = ARDOUR.LuaAPI.get_processor_param (proc, n, true)
		if not ok[3] then break end
		values[n] = value
		n = n + 1
	end
	return values, n
end

local function port (plugin, n) return (plugin:nth_parameter (n)) end

local function pluginOf (track)
	local proc = track:nth_plugin (0)
	if proc:isnil () then return nil, nil end
	return proc, proc:to_insert ():plugin (0)
end

-- The module's own programs as the instance lists them to Ardour (its preset menu):
-- "VST:<id>:0000" for VST2, "VST3-P:<id>:0000" for VST3, numbered from 0.
local function programList (plugin)
	local uris = {}
	local prefix = (kind == "vst2" and "VST:" or "VST3-P:") .. plugin:unique_id () .. ":"
	for i = 0, 64 do
		local uri = string.format ("%s%04d", prefix, i)
		local preset = plugin:preset_by_uri (uri)
		if not (preset and preset.valid) then break end
		uris[#uris + 1] = uri
	end
	return uris
end

--------------------------------------------------------------------------------------------
AudioEngine:set_backend ("None (Dummy)", "", "")

-- A first instance writes the plug-in's settings file; the clock output is then turned on.
do
	local s = create_session (folder .. "/prep", "prep", 48000)
	if not check (s ~= nil, "session with the dummy backend") then finish () end
	local probe = ARDOUR.LuaAPI.new_plugin (Session, "ZQ 6 Voxlet", pluginType, "")
	if not check (not probe:isnil (), "module found in Ardour's plug-in cache") then finish () end
	probe = nil
	collectgarbage ()
	close_session ()
	check (turnClockOutputOn (), "MIDI clock output turned on in the settings file")
end

os.remove (logPath)

local s = create_session (folder .. "/" .. sessionName, sessionName, 48000)
check (s ~= nil, "session created")
local tracks = Session:new_midi_track (ARDOUR.ChanCount (ARDOUR.DataType ("midi"), 1),
	ARDOUR.ChanCount (ARDOUR.DataType ("audio"), 2), true, ARDOUR.PluginInfo (), nil, nil, 1, "Voxlet",
	ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal, true)
local track = tracks:front ()
tracks = nil
local proc = ARDOUR.LuaAPI.new_plugin (Session, "ZQ 6 Voxlet", pluginType, "")
check (not proc:isnil () and track:add_processor_by_index (proc, 0, nil, true) == 0, "plug-in added to a MIDI track")
local _, plugin = pluginOf (track)
local insert = proc:to_insert ()
check (insert:natural_input_streams ():n_audio () == 2 and insert:natural_output_streams ():n_audio () == 2,
	string.format ("one stereo input and output (%d in, %d out)", insert:natural_input_streams ():n_audio (), insert:natural_output_streams ():n_audio ()))
insert = nil
wait (500)

-- Start-up values are the defaults that hosts reset to.
local startValues, count = snapshot (proc, plugin)
local badDefaults, firstBad = 0, nil
for n = 0, count - 1 do
	local ctrl = proc:to_automatable ():automation_control (Evoral.Parameter (ARDOUR.AutomationType.PluginAutomation, 0, port (plugin, n)), false)
	if not ctrl:isnil () and not near (ctrl:desc ().normal, startValues[n]) then
		badDefaults = badDefaults + 1
		firstBad = firstBad or string.format ("%s default %.6f, start-up %.6f", plugin:parameter_label (port (plugin, n)), ctrl:desc ().normal, startValues[n])
	end
end
-- Ardour adds the VST3 wrapper's bypass to the module's 4394 positions.
local expectedCount = kind == "vst2" and 2314 or 4395
check (count == expectedCount, string.format ("%d parameters (%d expected)", count, expectedCount))
check (plugin:parameter_label (port (plugin, levelCh5)) == "Level Ch.5", "parameter " .. levelCh5 .. " is Level Ch.5")
check (badDefaults == 0, string.format ("defaults equal start-up values (%d differ%s)", badDefaults, firstBad and ": " .. firstBad or ""))

-- The arrangements are the module's programs.
local programs = programList (plugin)
check (#programs == 64, string.format ("Ardour lists %d programs (64 arrangements)", #programs))
-- The arrangement brings other channel programs (and with them levels, pans, sends): the
-- host must see them, or it shows and saves the values from before.
local arrangementUri = programs[chosenArrangement + 1]
local function arrangementNotShown ()
	local wrong = {}
	local function expectValue (position, value)
		local shown = ARDOUR.LuaAPI.get_processor_param (proc, position)
		if not near (shown, value) then
			wrong[#wrong + 1] = string.format ("%s %.6f (%.6f expected)", plugin:parameter_label (port (plugin, position)), shown, value)
		end
	end
	for channel, c in ipairs (arrangementChannels) do
		expectValue (programOf (channel), (c[1] - 1) / 8190)
		expectValue (bankOf (channel), bankValue (c[1]))
		expectValue (numberOf (channel), numberValue (c[1]))
		expectValue (levelOf (channel), (c[2] + 96) / 120)
		expectValue (panOf (channel), (c[3] + 64) / 128)
	end
	return wrong
end
if arrangementUri then
	local preset = plugin:preset_by_uri (arrangementUri)
	check (preset and preset.valid and plugin:load_preset (preset), "arrangement " .. chosenArrangement .. " chosen as the host's program")
	-- A VST3 host learns of the values from the plug-in's message thread.
	local wrong = arrangementNotShown ()
	for _ = 1, 30 do
		if #wrong == 0 then break end
		wait (100)
		wrong = arrangementNotShown ()
	end
	check (#wrong == 0, string.format ("Ardour shows arrangement %d's program, level and pan on every channel (%d differ%s)",
		chosenArrangement, #wrong, #wrong > 0 and ": " .. table.concat (wrong, ", ", 1, math.min (5, #wrong)) or ""))
end
wait (300)

-- A channel program is chosen as a host does: its bank, then its number, which sends it.
for _, c in ipairs (chosenPrograms) do
	ARDOUR.LuaAPI.set_processor_param (proc, bankOf (c.channel), bankValue (c.program))
	wait (50)
	ARDOUR.LuaAPI.set_processor_param (proc, numberOf (c.channel), numberValue (c.program))
	wait (50)
end
wait (300)
-- The level after the programs: a chosen program brings its own level.
ARDOUR.LuaAPI.set_processor_param (proc, levelCh5, levelValue)
wait (300)
for _, c in ipairs (chosenPrograms) do
	check (near (ARDOUR.LuaAPI.get_processor_param (proc, bankOf (c.channel)), bankValue (c.program))
		and near (ARDOUR.LuaAPI.get_processor_param (proc, numberOf (c.channel)), numberValue (c.program)),
		string.format ("Program Bank and No. Ch.%d set to %d", c.channel, c.program))
end
check (near (ARDOUR.LuaAPI.get_processor_param (proc, levelCh5), levelValue), "Level Ch.5 set to +6 dB")

Session:request_roll (ARDOUR.TransportRequestSource.TRS_UI)
wait (2000)
check (Session:transport_rolling (), "transport rolled")
Session:request_stop (false, false, ARDOUR.TransportRequestSource.TRS_UI)
wait (500)

settle (logPath)
local before = snapshot (proc, plugin)
local lines = readLines (logPath)
check (hasBlock (lines, levelBlock), "instrument received Level Ch.5 +6 dB as its seven-controller block")
check (findLine (lines, "F8") ~= nil, "instrument received MIDI clock while rolling")
local stopAt = findLine (lines, "FC")
check (stopAt ~= nil and lines[stopAt + 1] and lines[stopAt + 1]:sub (1, 2) == "F2", "instrument received stop and song position")
check (findLine (lines, "FA") == nil, "no start message")
for _, c in ipairs (chosenPrograms) do
	check (lastProgramSent (lines, c.channel) == c.program, string.format ("instrument received program %d on Ch.%d", c.program, c.channel))
end

check (Session:save_state ("", false, false, false, false, false) == 0, "session saved")
local sessionFile = folder .. "/" .. sessionName .. "/" .. sessionName .. ".ardour"
local savedAttributes, savedChunk = savedState (sessionFile)
check (savedChunk ~= nil and #savedChunk > 0, "plug-in state in the session file")
if kind == "vst2" then
	check (programAttribute (savedAttributes) == chosenArrangement, "the module reports arrangement " .. chosenArrangement .. " as its program")
end
local savedLines = #readLines (logPath)

-- Every reference to the track and plug-in goes before the session does.
plugin, proc, track = nil, nil, nil
collectgarbage ()
close_session ()
collectgarbage ()
wait (300)

local closedLines = #readLines (logPath)
local reopenStart = os.time ()
local s2 = load_session (folder .. "/" .. sessionName, sessionName)
print (string.format ("  info  %s: reopening took %d s", label, os.time () - reopenStart))
if not check (s2 ~= nil, "session reopened") then finish () end
track = Session:route_by_name ("Voxlet"):to_track ()
check (not track:isnil (), "track back")
proc, plugin = pluginOf (track)
if not check (proc ~= nil, "plug-in back on the track") then finish () end
wait (500)
settle (logPath)

local after, afterCount = snapshot (proc, plugin)
check (afterCount == count, "same number of parameters")
local differ, listed = 0, {}
for n = 0, count - 1 do
	if not near (before[n], after[n]) then
		differ = differ + 1
		if #listed < 5 then
			listed[#listed + 1] = string.format ("%s %.6f->%.6f", plugin:parameter_label (port (plugin, n)), before[n], after[n] or -1)
		end
	end
end
check (differ == 0, string.format ("every parameter reads its saved value (%d differ%s)", differ, #listed > 0 and ": " .. table.concat (listed, ", ") or ""))
check (near (after[levelCh5], levelValue), "Level Ch.5 is +6 dB")
for _, c in ipairs (chosenPrograms) do
	check (near (after[bankOf (c.channel)], bankValue (c.program)) and near (after[numberOf (c.channel)], numberValue (c.program)),
		string.format ("Program Bank and No. Ch.%d are %d", c.channel, c.program))
end

-- The arrangement: the host's program and the live arrangement, seen in what the plug-in saves.
if arrangementUri then
	local lp = plugin:last_preset ()
	check (lp.valid and lp.uri == arrangementUri, "host's program is arrangement " .. chosenArrangement)
end

-- Saved again, the reopened plug-in gives the state it was saved with: the same arrangement
-- index, live arrangement and values.
check (Session:save_state ("", false, false, false, false, false) == 0, "reopened session saved")
local againAttributes, againChunk = savedState (sessionFile)
if kind == "vst2" then
	check (programAttribute (againAttributes) == chosenArrangement, "after reopen the module reports arrangement " .. chosenArrangement .. " as its program")
end
check (againChunk == savedChunk, string.format ("after reopen the plug-in saves the state it was saved with (%d and %d base64 characters)",
	savedChunk and #savedChunk or 0, againChunk and #againChunk or 0))

-- What the reopened instance sent: the arrangement again and the level that differs from its programs.
lines = readLines (logPath)
local reopened = {}
for i = closedLines + 1, #lines do reopened[#reopened + 1] = lines[i] end
print (string.format ("  info  %s: instrument log: %d messages before save, %d at close, %d after reopen", label, savedLines, closedLines, #reopened))
check (hasBlock (reopened, levelBlock), "after reopen the instrument received Level Ch.5 +6 dB")
for _, c in ipairs (chosenPrograms) do
	local last = lastProgramSent (reopened, c.channel)
	check (last == c.program, string.format ("after reopen the instrument's program on Ch.%d is %d (last sent: %s)", c.channel, c.program, tostring (last)))
end
check (#reopened < 200, string.format ("after reopen no flood of messages (%d)", #reopened))

-- Reset to default: Level Ch.5 goes back to its start-up value.
local ctrl = proc:to_automatable ():automation_control (Evoral.Parameter (ARDOUR.AutomationType.PluginAutomation, 0, port (plugin, levelCh5)), false)
ctrl:set_value (ctrl:desc ().normal, PBD.GroupControlDisposition.NoGroup)
wait (300)
check (near (ARDOUR.LuaAPI.get_processor_param (proc, levelCh5), startValues[levelCh5]), "Level Ch.5 reset to its default")

-- The host's reset of the whole plug-in gives back every start-up value.
settle (logPath)
local beforeReset = #readLines (logPath)
check (ARDOUR.LuaAPI.reset_processor_to_default (proc), "whole plug-in reset to its defaults")
wait (300)
settle (logPath)
local reset = snapshot (proc, plugin)
local notDefault, firstNot = 0, nil
for n = 0, count - 1 do
	if not near (reset[n], startValues[n]) then
		notDefault = notDefault + 1
		firstNot = firstNot or string.format ("%s %.6f, start-up %.6f", plugin:parameter_label (port (plugin, n)), reset[n], startValues[n])
	end
end
check (notDefault == 0, string.format ("after the reset every parameter reads its start-up value (%d differ%s)", notDefault, firstNot and ": " .. firstNot or ""))
print (string.format ("  info  %s: the reset sent the instrument %d messages", label, #readLines (logPath) - beforeReset))

ctrl, plugin, proc, track = nil, nil, nil, nil
collectgarbage ()
close_session ()
finish ()
