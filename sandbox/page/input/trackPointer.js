import { rem } from '../core/dom.js';

/** A pointer that strays no further than this many rem has tapped. */
const TapSlack = 0.6;
/** The id that the left mouse button goes by among the fingers. */
export const MouseId = -1;

/**
 * Follows every finger, and the left mouse button, from where it lands on `element` until it lifts. The handlers
 * `onStart`, `onMove` and `onEnd` get `{ id, x, y, step }` in pixels, and `onTap` one that hardly moved.
 */
export function trackPointer(element, { onStart, onMove, onEnd, onTap }) {
    const pointers = new Map();

    const start = (id, x, y) => {
        pointers.set(id, { id, x, y, step: { x: 0, y: 0 }, travel: 0 });
        onStart?.(pointers.get(id));
    };
    const move = (id, x, y) => {
        const pointer = pointers.get(id);
        if (!pointer)
            return;
        const step = { x: x - pointer.x, y: y - pointer.y };
        Object.assign(pointer, { x, y, step, travel: pointer.travel + Math.hypot(step.x, step.y) });
        onMove?.(pointer);
    };
    const end = id => {
        const pointer = pointers.get(id);
        if (!pointers.delete(id))
            return;
        onEnd?.(pointer);
        if (pointer.travel < TapSlack * rem())
            onTap?.(pointer);
    };

    const forTouches = handle => event => {
        // Without this a tap would come back as a mouse click.
        event.preventDefault();
        for (const touch of event.changedTouches) {
            if (element.contains(touch.target))
                handle(touch.identifier, touch.clientX, touch.clientY);
        }
    };
    element.addEventListener('touchstart', forTouches(start));
    element.addEventListener('touchmove', forTouches(move));
    element.addEventListener('touchend', forTouches(end));
    element.addEventListener('touchcancel', forTouches(end));

    element.addEventListener('mousedown', event => event.button === 0 && start(MouseId, event.clientX, event.clientY));
    window.addEventListener('mousemove', event => move(MouseId, event.clientX, event.clientY));
    window.addEventListener('mouseup', event => event.button === 0 && end(MouseId));
}
