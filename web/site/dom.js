// @ts-check
// The page's elements by id, of the type index.html gives them.

/**
 * @template {Element} T
 * @param {string} id
 * @param {{new (): T, prototype: T}} type
 * @returns {T}
 */
export function byId(id, type) {
  const element = document.getElementById(id);
  if (!(element instanceof type)) throw new TypeError('#' + id + ' is no ' + type.name);
  return element;
}
