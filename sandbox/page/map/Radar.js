import { byId } from '../core/dom.js';
import { MapCanvas } from './MapCanvas.js';

/** How much of the town the radar's width covers at zoom 1. */
const WidthMetres = 330;
/** The player sits below the middle, since what lies ahead matters more. */
const AnchorHeight = 0.62;

/** The HUD's small map, which turns with the camera. */
export class Radar extends MapCanvas {
    constructor(atlas) {
        super(byId('radar'), atlas, (width, height) => ({
            centre: atlas.player,
            anchor: { x: width / 2, y: height * AnchorHeight },
            heading: atlas.cameraHeading,
            scale: atlas.zoom * width / WidthMetres,
            pinsMarkers: true,
        }));
    }
}
