// Keeps a page in step with the program's live feed: the state arrives on connecting and at
// every change; a lost connection (the program restarted) is tried again every second.
"use strict";
function followLive(render) {
  let pending = null;
  let scheduled = false;
  function draw() {
    scheduled = false;
    if (pending) render(pending);
  }
  function connect() {
    const socket = new WebSocket("ws://" + location.host + "/live");
    socket.onmessage = (event) => {
      pending = JSON.parse(event.data);
      if (!scheduled) {
        scheduled = true;
        requestAnimationFrame(draw);
      }
    };
    socket.onclose = () => {
      document.documentElement.classList.add("offline");
      setTimeout(connect, 1000);
    };
    socket.onopen = () => document.documentElement.classList.remove("offline");
  }
  connect();
}
function setText(id, text) {
  const el = document.getElementById(id);
  if (el && el.textContent !== String(text)) el.textContent = String(text);
}
function sideOf(state, index) {
  return (state.sides && state.sides[index]) || { team: "", total: 0, teamFouls: 0, timeouts: 0, players: [] };
}
