// Every change to the document repaints the page, so these touch it only when something differs.

export const byId = id => document.getElementById(id);

/** A new element. Strings among the children become text, never markup. */
export function create(tag, properties = {}, ...children) {
    const element = Object.assign(document.createElement(tag), properties);
    element.append(...children);
    return element;
}

export function setText(element, value) {
    if (element.textContent !== String(value))
        element.textContent = value;
}

export function setShown(element, shown) {
    if (element.hidden === Boolean(shown))
        element.hidden = !shown;
}

/** Marks the one child of `parent` that passes the test. */
export function markChosen(parent, isChosen) {
    [...parent.children].forEach((child, index) => child.classList.toggle('chosen', isChosen(child, index)));
}

/** An object like `values` that calls `onChange` whenever the game assigns something new to a member. */
export function watched(values, onChange) {
    return new Proxy(values, {
        set(target, name, value) {
            if (target[name] !== value) {
                target[name] = value;
                onChange();
            }
            return true;
        },
    });
}

export const clamp = (value, low, high) => Math.min(Math.max(value || 0, low), high);

/** Pixels in one rem. */
export const rem = () => parseFloat(getComputedStyle(document.documentElement).fontSize);

let isTouched = false;

/** Whether the player has touched the screen yet. */
export const usesTouch = () => isTouched;

/**
 * From now on the player plays by touch. The style sheets see it as the view's media feature `input`, which the game
 * sets, as it sets `platform`: so it comes a frame after the scripts see it.
 */
export function useTouch() {
    if (isTouched)
        return;
    isTouched = true;
    quarro.emit('SetCustomMediaFeature', 'input', 'touch');
}
