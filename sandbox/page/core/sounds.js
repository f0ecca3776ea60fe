// The page has no sound of its own: the game plays its files, each under an index. Reusing an index restarts the sound.

const Sounds = {
    click: { index: 1, file: 'sounds/click.wav', volume: 0.5 },
    message: { index: 2, file: 'sounds/message.ogg', volume: 0.3 },
};

/** The indices that the game may still be playing. */
const playing = new Set();
let isOn = true;
quarro.on('OnSoundEnded', index => playing.delete(index));

export function playSound(name) {
    if (!isOn)
        return;
    const { index, file, volume } = Sounds[name];
    quarro.emit('Sound_Create2D', index, file, volume, true, false);
    playing.add(index);
}

/** Switched off, the page is silent at once. */
export function setSoundsOn(on) {
    isOn = on;
    if (!on) {
        playing.forEach(index => quarro.emit('Sound_Destroy', index));
        playing.clear();
    }
}

export function makeButtonsClick() {
    document.addEventListener('click', event => event.target.closest('button') && playSound('click'));
}
