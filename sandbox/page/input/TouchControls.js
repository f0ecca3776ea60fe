import { byId, create, setShown, usesTouch, useTouch } from '../core/dom.js';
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

/** A button of the layer. Its control is made by `TouchControls`, which keeps those of the parts on screen. */
class Button {
    kind = 'Button';
    isShown = false;
    isHeld = false;

    constructor({ id, icon, path, virtual, press, release, when }) {
        Object.assign(this, { path, virtual, press, release, when });
        this.element = create('div', { id: `touch-${id}`, className: 'touch-button' }, createIcon(icon));
        if (virtual)
            quarro.emit('CreateVirtualButton', virtual);
        trackPointer(this.element, { onStart: () => this.#report('Start'), onEnd: () => this.#report('End') });
    }

    /**
     * The button went while a finger held it, and lets go now rather than when the finger lifts. When a part still on
     * screen drives the same control (sprint and handbrake share a key), only this press of it ends; otherwise the
     * control goes too, and that lets go of it.
     */
    letGo(keepsControl) {
        this.#hold(false);
        if (this.path && keepsControl)
            quarro.emit('OnScreenControlSetValue', this.path, 0);
        if (this.virtual)
            quarro.emit('VirtualControlTouchEnd', this.virtual);
        // A hold ends; a tap that never lifted did not happen.
        if (this.press)
            this.release?.();
    }

    #report(phase) {
        if (phase === 'End' && !this.isHeld)
            return;
        this.#hold(phase === 'Start');
        if (this.path)
            quarro.emit(`OnScreenControlTouch${phase}`, this.path);
        if (this.virtual)
            quarro.emit(`VirtualControlTouch${phase}`, this.virtual);
        (phase === 'Start' ? this.press : this.release)?.();
    }

    #hold(isHeld) {
        this.isHeld = isHeld;
        this.element.classList.toggle('held', isHeld);
    }
}

/** The stick, the buttons and the look pad. They appear once the game is on and the screen has been touched. */
export class TouchControls {
    #interfaces;
    #hud;
    #store;
    #isCaptured = false;
    #controls = null;
    #livePaths = new Set();

    constructor(interfaces, hud, store) {
        this.#interfaces = interfaces;
        this.#hud = hud;
        this.#store = store;

        interfaces.subscribe(() => this.#show());
        hud.subscribe(() => this.#show());
        store.subscribe('settings/', () => this.#show());
        window.addEventListener('touchstart', () => {
            useTouch();
            this.#show();
        }, { once: true, capture: true });
    }

    /** While the game captures touches, the whole screen belongs to its gizmo. */
    setCaptured(captured) {
        // Only a game that is played by touch asks for this.
        useTouch();
        this.#isCaptured = captured;
        this.#show();
    }

    #show() {
        const isShown = usesTouch() && this.#interfaces.isOpen('Hud') && !this.#interfaces.cover;
        setShown(byId('touch'), isShown);
        if (!isShown && !this.#controls)
            return;

        const { lookPad, stick, buttons } = this.#controls ??= this.#build();
        const state = { hud: this.#hud, settings: this.#store.state.settings };
        lookPad.isCaptured = this.#isCaptured;
        lookPad.isShown = isShown;
        stick.isShown = isShown && !this.#isCaptured && !steeringByArrows(state);
        for (const button of buttons)
            button.isShown = isShown && !this.#isCaptured && (button.when?.(state) ?? true);
        for (const part of [stick, ...buttons])
            setShown(part.element, part.isShown);
        setShown(byId('touch-buttons'), !this.#isCaptured);
        byId('touch').style.setProperty('--size', (state.settings.controls?.size ?? 100) / 100);
        this.#updateControls([lookPad, stick, ...buttons]);
    }

    /** The game has a control for each part on screen, and for no other. */
    #updateControls(parts) {
        const wanted = new Map(parts.filter(part => part.isShown && part.path).map(part => [part.path, part.kind]));
        for (const part of parts) {
            if (part.isHeld && !part.isShown)
                part.letGo(wanted.has(part.path));
        }
        for (const path of this.#livePaths) {
            if (!wanted.has(path)) {
                quarro.emit('OnScreenControlRemove', path);
                this.#livePaths.delete(path);
            }
        }
        for (const [path, kind] of wanted) {
            if (!this.#livePaths.has(path)) {
                quarro.emit(`OnScreen${kind}Create`, path);
                this.#livePaths.add(path);
            }
        }
    }

    #build() {
        const buttons = describeButtons(this.#interfaces, this.#hud).map(button => new Button(button));
        byId('touch-buttons').append(...buttons.map(button => button.element));
        return { lookPad: new LookPad(), stick: new Stick(), buttons };
    }
}
