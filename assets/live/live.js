// Keeps a page in step with the program's live feed: the state arrives on connecting and at
// every change; a lost connection (the program restarted) is tried again every second.
//
// A running clock is not sent at every tenth: each message gives a clock's time left at the
// feed's moment `at`, and the page counts it down itself, frame by frame, handing `render` the
// state with the clock's shown text as the board shows it at that moment.
"use strict";
// The page's time in milliseconds; a test drives it with a function `liveClockNow` of its own,
// defined before the page loads.
const liveClock = {
  now: typeof window.liveClockNow === "function" ? window.liveClockNow : () => performance.now(),
};
// Texts as the board shows them: whole seconds from a minute up ("11:58"), tenths below
// ("59.9"), both rounded up; the shot clock in whole seconds rounded up.
function gameClockText(remainingMs) {
  const tenths = Math.ceil(Math.max(0, remainingMs) / 100);
  if (tenths >= 600) {
    const seconds = Math.ceil(Math.max(0, remainingMs) / 1000);
    const two = (n) => (n < 10 ? "0" : "") + n;
    return two(Math.floor(seconds / 60)) + ":" + two(seconds % 60);
  }
  return Math.floor(tenths / 10) + "." + (tenths % 10);
}
function shotClockText(remainingMs) {
  return String(Math.ceil(Math.max(0, remainingMs) / 1000));
}
// The feed's moment for the page's: the message that took the least time on its way of the
// last few gives the offset between the two clocks (one held up on its way would show the
// clocks late).
function makeFeedTime() {
  const offsets = [];
  return {
    heard(at) {
      if (typeof at !== "number") return;
      offsets.push(liveClock.now() - at);
      if (offsets.length > 16) offsets.shift();
    },
    now() {
      return offsets.length ? liveClock.now() - Math.min(...offsets) : null;
    },
  };
}
function countingClocks(state) {
  const clock = state.clock || {};
  const shot = state.shotClock || {};
  return {
    game: clock.running === true && typeof clock.remainingMs === "number",
    shot: shot.running === true && shot.inPlay === true && typeof shot.remainingMs === "number",
  };
}
// The state with each counting clock's text as it stands at the feed's moment `now`.
function countedState(state, now) {
  const counting = countingClocks(state);
  if ((!counting.game && !counting.shot) || now === null) return state;
  const out = Object.assign({}, state);
  if (counting.game)
    out.clock = Object.assign({}, state.clock,
                              { shown: gameClockText(state.clock.remainingMs - (now - state.clock.at)) });
  if (counting.shot)
    out.shotClock = Object.assign({}, state.shotClock,
                                  { shown: shotClockText(state.shotClock.remainingMs - (now - state.shotClock.at)) });
  return out;
}
function followLive(render) {
  const feedTime = makeFeedTime();
  let state = null;
  let drawn = "";
  let changed = false;
  let scheduled = false;
  function draw() {
    scheduled = false;
    if (!state) return;
    const shown = countedState(state, feedTime.now());
    const texts = (shown.clock && shown.clock.shown) + "|" + (shown.shotClock && shown.shotClock.shown);
    if (changed || texts !== drawn) render(shown);
    changed = false;
    drawn = texts;
    const counting = countingClocks(state);
    if (counting.game || counting.shot) schedule();
  }
  function schedule() {
    if (scheduled) return;
    scheduled = true;
    requestAnimationFrame(draw);
  }
  function connect() {
    const socket = new WebSocket("ws://" + location.host + "/live");
    socket.onmessage = (event) => {
      state = JSON.parse(event.data);
      feedTime.heard(state.clock && state.clock.at);
      changed = true;
      schedule();
    };
    socket.onclose = () => {
      document.documentElement.classList.add("offline");
      setTimeout(connect, 1000);
    };
    socket.onopen = () => document.documentElement.classList.remove("offline");
  }
  connect();
  // The state as it stands, asked once beside the connection: a page shows the game at once,
  // even where the connection's first message is slow to come. A message already heard is newer.
  fetch("/state.json", { cache: "no-store" })
    .then((answer) => answer.json())
    .then((first) => {
      if (state) return;
      state = first;
      feedTime.heard(state.clock && state.clock.at);
      changed = true;
      schedule();
    })
    .catch(() => {});
}
function setText(id, text) {
  const el = document.getElementById(id);
  if (el && el.textContent !== String(text)) el.textContent = String(text);
}
function sideOf(state, index) {
  return (state.sides && state.sides[index]) || { team: "", total: 0, teamFouls: 0, timeouts: 0, players: [] };
}
