// The page has no sound of its own: the game plays its files, each under an index. Reusing an index restarts the sound.

const Sounds = {
    click: { index: 1, file: 'sounds/click.wav', volume: 0.5 },
    message: { index: 2, file: 'sounds/message.ogg', volume: 0.3 },
};

export function playSound(name) {
    const { index, file, volume } = Sounds[name];
    quarro.emit('Sound_Create2D', index, file, volume, true, false);
}

export function makeButtonsClick() {
    document.addEventListener('click', event => event.target.closest('button') && playSound('click'));
}
