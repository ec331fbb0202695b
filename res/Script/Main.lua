-- Runs once at start-up. The game calls the global functions below by name when the
-- events they are named after happen; the tutorial scripts give them their content.

-- Screens: the argument is the screen type.
function Show_Panel(nType) end
function Show_Panel_Direct(nType) end
function Hide_Panel_Direct(nType) end

-- Login and fights.
function Player_Enter_Main() end
function Fight_Begin() end
function Fighting_Process() end
function Fight_Start() end
function Fight_Finish(nStage) end
function Fight_End() end

-- Cards and items.
function cardEquipAll() end
function cardAdvanceSuc() end
function pieceNumChange(nItem, nCount) end

-- Tutorial.
function playPlotEnd() end
function Start_Newbie() end
function Start_PlotBoss() end
function Question_PlotFight() end
function Answer_PlotFight() end
function newbieEnter() end
function Newbie_Complete(nStep) end
