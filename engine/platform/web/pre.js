// Runs in the page before the game's main: the arguments from the page's
// address, the preference folder on IndexedDB (loaded before main opens it),
// and the bridge a test or a grown-up's console drives the game through.
//   index.html?seed=3&list=DrinksPanel&events=/out/events.jsonl&stats=/out/stats.json
//   index.html?control            (then Module.control('{"cmd":"state"}'))
//   index.html?script=visit.txt   (the script is fetched from beside the page)
(function () {
  const params = new URLSearchParams(location.search);
  const args = [];
  let scriptUrl = null;
  params.forEach((value, key) => {
    if (key === 'no-offline') return;  // the page's own switch
    if (key === 'script') {
      scriptUrl = value;
      args.push('--script', '/automation/script.txt');
      return;
    }
    args.push('--' + key);
    if (value !== '') args.push(value);
  });
  Module.arguments = Module.arguments || args;

  // What the game prints: standard output carries the control answers only, standard error the log.
  Module.answers = [];
  Module.log = [];
  Module.print = (text) => { Module.answers.push(text); console.log(text); };
  Module.printErr = (text) => {
    Module.log.push(text);
    if (Module.firstFrameMs === undefined && text.includes('first frame on screen')) Module.firstFrameMs = performance.now();
    console.log(text);
  };
  // How long each turn of the frame loop took on the page's main thread (the last 10,000), for benchmarks.
  Module.frameMs = [];
  let turnStarted = 0;
  Module.preMainLoop = () => { turnStarted = performance.now(); };
  Module.postMainLoop = () => {
    if (Module.frameMs.length >= 10000) Module.frameMs.shift();
    Module.frameMs.push(performance.now() - turnStarted);
  };
  Module.control = (line) => Module.ccall('eng_control_line', null, ['string'], [line]);
  Module.readText = (path) => FS.readFile(path, {encoding: 'utf8'});
  Module.gameEnded = null;
  Module.onGameEnded = (code) => { Module.gameEnded = code; };

  Module.preRun = (Module.preRun || []).concat([() => {
    // SDL's preference folder lives under /libsdl; IndexedDB keeps it between visits.
    FS.mkdir('/libsdl');
    FS.mount(IDBFS, {}, '/libsdl');
    FS.mkdir('/out');
    FS.mkdir('/automation');
    addRunDependency('store');
    FS.syncfs(true, (error) => {
      if (error) console.error('the sticker store could not be read from IndexedDB: ' + error);
      removeRunDependency('store');
    });
    if (scriptUrl) {
      addRunDependency('script');
      fetch(scriptUrl).then((r) => r.ok ? r.text() : Promise.reject(r.status + ' ' + r.statusText))
        .then((text) => FS.writeFile('/automation/script.txt', text))
        .catch((e) => console.error('cannot read the script ' + scriptUrl + ': ' + e))
        .finally(() => removeRunDependency('script'));
    }
  }]);
})();
