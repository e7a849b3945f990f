// The page around the game: the canvas, the touch rules, the service worker.
// The game's own start-up (arguments, the store, the control bridge) is in pre.js.
var Module = {canvas: document.getElementById('canvas')};

// No context menu on a long press, no pinch or double-tap zoom, no page gestures.
for (const type of ['contextmenu', 'gesturestart', 'dblclick', 'selectstart'])
  document.addEventListener(type, (e) => e.preventDefault());
document.addEventListener('touchmove', (e) => e.preventDefault(), {passive: false});

// Offline starts: the service worker keeps every file of this build. A new build waits
// until every page of the old one has closed, so it arrives at the next start.
if ('serviceWorker' in navigator && !new URLSearchParams(location.search).has('no-offline'))
  navigator.serviceWorker.register('sw.js').catch((e) => console.warn('no offline copy: ' + e));
