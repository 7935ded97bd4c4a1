// @ts-check
// Run before the page first shows, as a classic script in its head: the
// layout the page is about to show, so that its first paint is already in
// it and nothing moves when the form comes (layout.js keeps the layout up to
// date from then on, by the same rule: the player's choice under "Indeling",
// else "Klassiek" where the viewport holds the form's 1400 px).
(() => {
  let chosen = null;
  try {
    chosen = localStorage.getItem('velmora-indeling');
  } catch {
    // No storage: the width decides.
  }
  const fits = matchMedia('(min-width: 1400px)').matches;
  document.documentElement.dataset.layout =
      chosen === 'klassiek' || chosen === 'smal' ? chosen : fits ? 'klassiek' : 'smal';
})();
