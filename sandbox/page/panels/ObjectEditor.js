import { byId, markChosen, setShown } from '../core/dom.js';

/** `interface('ObjectEditor')`: the panel beside the game's gizmo. The game opens and closes it. */
export class ObjectEditor {
    element = byId('object-editor');
    wantsCursor = true;
    /** When the game last closed it, as `performance.now()`. */
    closedByGameAt = -Infinity;

    constructor() {
        for (const button of this.element.querySelectorAll('[data-action]')) {
            button.addEventListener('click', () => {
                // A focused button would be pressed again by the space bar.
                button.blur();
                quarro.emit('ObjectEditor', button.dataset.action);
            });
        }
    }

    onOpen(options) {
        const [hasScale, mode] = Array.isArray(options) ? options : [false, 'move'];
        setShown(this.element.querySelector('[data-action="scale"]'), hasScale);
        this.setActive(mode);
        document.body.classList.add('editing');
    }

    onClose() {
        this.closedByGameAt = performance.now();
        document.body.classList.remove('editing');
    }

    setActive(mode) {
        markChosen(byId('editor-modes'), button => button.dataset.action === mode);
    }
}
