#include "engine/html/webkit/BridgeScript.h"

#include "engine/html/Script.h"

#include <fmt/format.h>

namespace Quarro {
namespace {

constexpr std::string_view Installer = R"js((password, question) => {
    'use strict';
    if (location.protocol === 'about:')
        return;

    const port = window.webkit.messageHandlers.quarro;
    const stringify = JSON.stringify;
    // Half a surrogate pair has no UTF-8 form.
    const wellFormed = (value) => typeof value === 'string' ? value.replace(/\p{Surrogate}/gu, '\ufffd') : value;
    const post = (...message) => port.postMessage(password + stringify(message.map(wellFormed)));
    // An error may quote the call that failed, and the game's calls hold things like a server's password.
    const report = (error, place) => post('error', `${String(error).split(/ \((?:In|near) '/)[0]} (${place})`);

    const listeners = new Map();
    const listenersOf = (name) => listeners.get(name) ?? [];
    const bridge = {
        emit: (name, ...args) => void post('event', String(name), ...args),
        on: (name, handler) => void listeners.set(name, [...listenersOf(name), handler]),
        off: (name, handler) => void listeners.set(name, listenersOf(name).filter((other) => other !== handler)),
        postMessage: (message) => window.postMessage(message, '*'),
    };
    Object.defineProperty(bridge, 'raise', {
        value(name, args) {
            for (const handler of listenersOf(name)) {
                try {
                    handler(...args);
                } catch (error) {
                    report(error, `handling ${name}`);
                }
            }
        },
    });
    Object.defineProperty(window, 'quarro', { value: bridge, enumerable: true });

    const textTypes = ['text', 'password', 'search', 'email', 'url', 'tel', 'number'];
    const takesText = (element) => element.isContentEditable || element.localName === 'textarea' ||
        (element.localName === 'input' && textTypes.includes(element.type));
    const focusedElement = (root) => root.activeElement?.shadowRoot?.activeElement
        ? focusedElement(root.activeElement.shadowRoot) : root.activeElement;

    // A focused field that is removed or hidden raises no event, so it is watched for as long as it has the focus.
    const watchMilliseconds = 100;
    let field = null;
    let watch = 0;
    const checkFocus = () => {
        const element = focusedElement(document);
        const current = element && takesText(element) ? element : null;
        if (current === field)
            return;
        field = current;
        clearInterval(watch);
        if (field)
            watch = setInterval(checkFocus, watchMilliseconds);
        post('focus', field ? 'text' : 'none');
    };
    window.addEventListener('focusin', checkFocus, true);
    window.addEventListener('focusout', () => setTimeout(checkFocus), true);

    // Where a press lands is found out by the input receipts of the frame that holds the place.
    const askSelf = window.postMessage.bind(window);
    Object.defineProperty(bridge, 'pressAt', { value: (x, y) => askSelf({ [question]: [x, y] }, '*') });

    // The browser would wait for ever for its menu to close, and take no mouse input meanwhile.
    window.addEventListener('contextmenu', (event) => event.preventDefault(), true);
    window.addEventListener('error', (event) => report(event.message, `${event.filename}:${event.lineno}`));
    document.addEventListener('error', ({ target }) => {
        if (target.localName === 'script')
            report('A script or one of its imports did not load', target.src);
    }, true);
    window.addEventListener('unhandledrejection', (event) => report(event.reason, 'in a promise'));

    // WebKit's own word that a page has loaded can come before the page's modules have run.
    window.addEventListener('load', () => setTimeout(() => post('loaded', '')), { once: true });
    post('ready', '');
})js";

constexpr std::string_view Receipts = R"js((question) => {
    'use strict';
    // The game holds back a click until the page has taken the keys before it, and a key until the page has taken the
    // clicks and touches before it: the browser queues each kind apart. So every word comes from an event that the
    // browser sends whatever the page does, and these listeners hear it before any of the page's. A page that cancels
    // `pointerdown` gets no `mousedown` or `mouseup`; a button pressed or released while another is held down moves
    // the pointer, and that move names the button.
    const port = window.webkit.messageHandlers.quarroInput;
    const around = window.parent;
    const lanes = { keydown: 'keys', keyup: 'keys', touchstart: 'touch', touchend: 'touch', touchcancel: 'touch' };
    for (const [kind, lane] of Object.entries(lanes))
        window.addEventListener(kind, (event) => event.isTrusted && port.postMessage(lane), true);
    const isButton = (event) => event.isTrusted && event.pointerType === 'mouse' && event.button !== -1;
    for (const kind of ['pointerdown', 'pointerup', 'pointermove'])
        window.addEventListener(kind, (event) => isButton(event) && port.postMessage('mouse'), true);

    // The browser tells no script in any frame of a press on a disabled control. So the game asks the top frame where
    // each press lands, and a frame that the press lands on is asked in turn, at the same place in its own terms.
    const passOn = (frame, x, y) => {
        const box = frame.getBoundingClientRect();
        const style = getComputedStyle(frame);
        const left = box.left + frame.clientLeft + parseFloat(style.paddingLeft);
        const top = box.top + frame.clientTop + parseFloat(style.paddingTop);
        frame.contentWindow?.postMessage({ [question]: [x - left, y - top] }, '*');
    };
    // A frame that may run no script can say nothing of the press either.
    const isMute = (frame) =>
        frame.localName === 'iframe' && frame.hasAttribute('sandbox') && !frame.sandbox.contains('allow-scripts');
    const pressAt = (x, y) => {
        const element = document.elementFromPoint(x, y);
        const isFrame = element?.localName === 'iframe' || element?.localName === 'frame';
        if (element?.closest(':disabled') || (isFrame && isMute(element)))
            port.postMessage('mouse');
        else if (isFrame)
            passOn(element, x, y);
    };
    // Only the frame around this one asks, or the bridge of the top frame; the page never sees the question.
    window.addEventListener('message', (event) => {
        const place = event.source === around ? event.data?.[question] : undefined;
        if (!Array.isArray(place))
            return;
        event.stopImmediatePropagation();
        pressAt(Number(place[0]), Number(place[1]));
    }, true);
})js";

/// The message that asks a frame where a press landed.
constexpr std::string_view PressQuestion = "quarroPressAt";

} // namespace

std::string InputReceiptScript()
{
    return fmt::format("({})({});", Receipts, Script::Literal(PressQuestion));
}

std::string BridgeScript(std::string_view password)
{
    return fmt::format("({})({}, {});", Installer, Script::Literal(password), Script::Literal(PressQuestion));
}

} // namespace Quarro
