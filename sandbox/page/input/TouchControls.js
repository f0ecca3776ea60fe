import { byId, create, setShown, usesTouch } from '../core/dom.js';
import { createIcon } from '../core/icons.js';
import { LookPad } from './LookPad.js';
import { Stick, VirtualStick } from './Stick.js';
import { trackPointer } from './trackPointer.js';

const onFoot = ({ hud }) => !hud.isDriving;
const driving = ({ hud }) => hud.isDriving;
const steeringByArrows = ({ hud, settings }) => hud.isDriving && !settings.useJoystick;

/** Aircraft read the stick by its name, so the arrows push that too. */
const tilting = (x, y) => ({ virtual: VirtualStick, press: () => quarro.emit('VirtualControlMove', VirtualStick, x, y) });

/**
 * A button holds down the control at `path` and the named button `virtual`, or runs `press` and `release`. It shows
 * while `when` holds. touch.css places it by its id.
 */
function describeButtons(interfaces, hud) {
    return [
        { id: 'fire', icon: 'fire', path: '<Mouse>/leftButton', when: onFoot },
        { id: 'jump', icon: 'jump', path: '<Keyboard>/leftShift', when: onFoot },
        { id: 'sprint', icon: 'sprint', path: '<Keyboard>/space', when: onFoot },
        { id: 'crouch', icon: 'crouch', path: '<Keyboard>/c', virtual: 'Crouch', when: onFoot },
        { id: 'action', icon: 'hand', path: '<Keyboard>/f', virtual: 'Secondary Attack' },
        { id: 'ride', icon: 'car', path: '<Keyboard>/g', when: () => hud.hasNearestVehicle && !hud.isDriving },
        { id: 'aim', icon: 'aim', press: () => quarro.emit('SetAimMode', !hud.isAiming),
            when: () => hud.isArmed && !hud.isDriving },
        { id: 'weapon', icon: 'swap', when: onFoot, press() {
            quarro.emit('SetAimMode', false);
            quarro.emit('NextWeapon');
        } },

        { id: 'gas', icon: 'gas', path: '<Keyboard>/w', when: driving },
        { id: 'brake', icon: 'brake', path: '<Keyboard>/s', when: driving },
        { id: 'handbrake', icon: 'handbrake', path: '<Keyboard>/space', when: driving },
        { id: 'horn', icon: 'horn', path: '<Keyboard>/h', when: driving },
        { id: 'left', icon: 'left', path: '<Keyboard>/a', when: steeringByArrows, ...tilting(-1, 0) },
        { id: 'right', icon: 'right', path: '<Keyboard>/d', when: steeringByArrows, ...tilting(1, 0) },
        { id: 'up', icon: 'up', when: steeringByArrows, ...tilting(0, 1) },
        { id: 'down', icon: 'down', when: steeringByArrows, ...tilting(0, -1) },

        { id: 'menu', icon: 'menu', release: () => interfaces.open('Menu') },
        { id: 'map', icon: 'map', release: () => interfaces.open('Map') },
        { id: 'chat', icon: 'chat', release: () => hud.$refs.chat.open() },
        { id: 'talk', icon: 'microphone', press: () => hud.setTalking(true), release: () => hud.setTalking(false) },
    ];
}

function createButton({ id, icon, path, virtual, press, release }) {
    const element = create('div', { id: `touch-${id}`, className: 'touch-button' }, createIcon(icon));
    if (path)
        quarro.emit('OnScreenButtonCreate', path);
    if (virtual)
        quarro.emit('CreateVirtualButton', virtual);

    const report = phase => {
        element.classList.toggle('held', phase === 'Start');
        if (path)
            quarro.emit(`OnScreenControlTouch${phase}`, path);
        if (virtual)
            quarro.emit(`VirtualControlTouch${phase}`, virtual);
        (phase === 'Start' ? press : release)?.();
    };
    trackPointer(element, { onStart: () => report('Start'), onEnd: () => report('End') });
    return element;
}

/** The stick, the buttons and the look pad. They appear once the game is on and the screen has been touched. */
export class TouchControls {
    #interfaces;
    #hud;
    #store;
    #isCaptured = false;
    #controls = null;

    constructor(interfaces, hud, store) {
        this.#interfaces = interfaces;
        this.#hud = hud;
        this.#store = store;

        interfaces.subscribe(() => this.#show());
        hud.subscribe(() => this.#show());
        store.subscribe('settings/', () => this.#show());
        window.addEventListener('touchstart', () => {
            document.body.classList.add('touch');
            this.#show();
        }, { once: true, capture: true });
    }

    /** While the game captures touches, the whole screen belongs to its gizmo. */
    setCaptured(captured) {
        // Only a game that is played by touch asks for this.
        document.body.classList.add('touch');
        this.#isCaptured = captured;
        this.#show();
    }

    #show() {
        const isShown = usesTouch() && this.#interfaces.isOpen('Hud') && !this.#interfaces.cover;
        setShown(byId('touch'), isShown);
        if (!isShown)
            return;

        const { lookPad, stick, buttons } = this.#controls ??= this.#build();
        const state = { hud: this.#hud, settings: this.#store.state.settings };
        lookPad.isCaptured = this.#isCaptured;
        setShown(stick.element, !this.#isCaptured && !steeringByArrows(state));
        setShown(byId('touch-buttons'), !this.#isCaptured);
        for (const { element, when } of buttons)
            setShown(element, when?.(state) ?? true);
        byId('touch').style.setProperty('--size', (state.settings.controls?.size ?? 100) / 100);
    }

    #build() {
        const buttons = describeButtons(this.#interfaces, this.#hud)
            .map(button => ({ element: createButton(button), when: button.when }));
        byId('touch-buttons').append(...buttons.map(button => button.element));
        return { lookPad: new LookPad(), stick: new Stick(), buttons };
    }
}
