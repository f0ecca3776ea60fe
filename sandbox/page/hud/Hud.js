import { byId, clamp, setShown, setText, watched } from '../core/dom.js';
import { Chat } from './Chat.js';
import { Crosshair } from './Crosshair.js';
import { Speedometer } from './Speedometer.js';

const Fist = 0;
const FirstWeaponWithAmmunition = 22;
const PhotoCamera = 43;
const LowHealth = 25;

/** By the number that the server knows them by. */
const WeaponNames = {
    1: 'Knuckles', 3: 'Nightstick', 4: 'Knife', 5: 'Bat', 8: 'Katana', 22: 'Pistol', 23: 'Silenced pistol',
    24: 'Heavy pistol', 25: 'Shotgun', 27: 'Combat shotgun', 29: 'Submachine gun', 30: 'Assault rifle', 31: 'Carbine',
    33: 'Rifle', 34: 'Sniper rifle', 43: 'Camera',
};

function showMeter(meter, value) {
    const percent = Math.ceil(clamp(value, 0, 100));
    meter.querySelector('i').style.width = `${percent}%`;
    setText(meter.querySelector('b'), percent);
}

/** `interface('Hud')`: everything that lies over the game while the player plays. */
export class Hud {
    element = byId('hud');
    info = watched({ id: 0, online: 1, health: 100, armour: 0, weapon: Fist, ammoInClip: 0, totalAmmo: 0 },
        () => this.#show());
    speedometer = new Speedometer(() => this.#show());
    $refs;

    #crosshair = new Crosshair();
    #flags = watched({ hasNearestVehicle: false, isAiming: false }, () => this.#show());
    #listeners = [];

    constructor(interfaces, radar) {
        this.$refs = { chat: new Chat(interfaces), radar };
        interfaces.subscribe(() => radar.setActive(interfaces.isOpen('Hud') && !interfaces.cover));
        this.#show();
    }

    get wantsCursor() { return this.$refs.chat.isOpen; }
    get isDriving() { return this.speedometer.isShown; }
    get isArmed() { return this.info.weapon >= FirstWeaponWithAmmunition; }
    get isAiming() { return this.#flags.isAiming; }

    get chatStatus() { return this.$refs.chat.isVisible; }
    set chatStatus(visible) { this.$refs.chat.isVisible = visible; }

    get hasNearestVehicle() { return this.#flags.hasNearestVehicle; }
    set hasNearestVehicle(near) { this.#flags.hasNearestVehicle = near; }

    setAim(aiming) { this.#flags.isAiming = aiming; }
    setAimDispersion(spread) { this.#crosshair.setSpread(spread); }
    setSpeed(kilometresPerHour) { this.speedometer.setSpeed(kilometresPerHour); }

    setTalking(talking) {
        if (byId('talking').hidden !== talking)
            return;
        setShown(byId('talking'), talking);
        quarro.emit('SetVoiceRecord', talking);
    }

    /** Calls the listener whenever anything that the HUD shows has changed. */
    subscribe(listener) {
        this.#listeners.push(listener);
    }

    #show() {
        setText(byId('hud-id'), this.info.id);
        setText(byId('hud-online'), this.info.online);
        setShown(byId('vehicle-prompt'), this.hasNearestVehicle && !this.isDriving);
        this.#showVitals();
        this.#showWeapon();
        this.#listeners.forEach(listener => listener());
    }

    #showVitals() {
        const { health, armour } = this.info;
        showMeter(byId('health'), health);
        showMeter(byId('armour'), armour);
        byId('health').classList.toggle('low', health <= LowHealth);
        setShown(byId('armour'), armour > 0);
        setShown(byId('death'), health < 1);
    }

    #showWeapon() {
        const { weapon, ammoInClip, totalAmmo } = this.info;
        setShown(byId('weapon'), weapon !== Fist);
        setText(byId('weapon-name'), WeaponNames[weapon] ?? 'Weapon');
        setShown(byId('ammo'), this.isArmed);
        setText(byId('ammo-clip'), ammoInClip);
        setText(byId('ammo-spare'), ` / ${Math.max(totalAmmo - ammoInClip, 0)}`);
        setShown(byId('crosshair'), this.isAiming && weapon !== PhotoCamera);
        setShown(byId('camera-frame'), this.isAiming && weapon === PhotoCamera);
    }
}
