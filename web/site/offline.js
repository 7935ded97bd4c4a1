// @ts-check
// The page offline and its updates. service-worker.js keeps the site's
// files and serves them first from its cache, so the page opens without
// the network once it has been opened; a new build's worker waits beside
// the old one, and a line in the menu bar offers "Er is een nieuwe versie:
// herladen", which lets it take over and loads the page again. The first
// visit asks nothing: no older version runs then.

/**
 * The line that offers the waiting version.
 * @param {ServiceWorker} waiting
 */
function offerUpdate(waiting) {
  if (document.getElementById('update')) return;
  const line = document.createElement('span');
  line.id = 'update';
  line.setAttribute('role', 'status');
  const button = document.createElement('button');
  button.type = 'button';
  button.id = 'update-reload';
  button.textContent = 'herladen';
  button.addEventListener('click', () => {
    navigator.serviceWorker.addEventListener('controllerchange', () => location.reload(),
                                             { once: true });
    waiting.postMessage('take-over');
  });
  line.append('Er is een nieuwe versie: ', button);
  (document.querySelector('nav.menubar') || document.body).append(line);
}

async function register() {
  const registration = await navigator.serviceWorker.register('service-worker.js');
  // Only a page an older version served has anything to switch from.
  /** @param {ServiceWorker | null} worker */
  const offerOnceInstalled = (worker) => {
    if (!worker) return;
    const offer = () => {
      if (worker.state === 'installed' && navigator.serviceWorker.controller) offerUpdate(worker);
    };
    offer();
    worker.addEventListener('statechange', offer);
  };
  // A new version may be found before this page listens: it waits, or
  // installs, already.
  offerOnceInstalled(registration.waiting);
  offerOnceInstalled(registration.installing);
  registration.addEventListener('updatefound', () => offerOnceInstalled(registration.installing));
}

// Once the page has loaded, so that the worker's copies do not hold the
// page's own loading up.
if ('serviceWorker' in navigator) {
  const start = () => register().catch((e) => console.warn('Offline werken lukt niet:', e));
  if (document.readyState === 'complete') {
    start();
  } else {
    window.addEventListener('load', start, { once: true });
  }
}
