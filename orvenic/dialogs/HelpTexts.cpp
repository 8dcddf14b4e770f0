// The English texts of the help windows, by topic.
#include "dialogs/HelpWindow.h"

#include <string>

namespace {

struct cHelpTopic {
    int topic;
    const char* title;
    const char* lines[40];
};

// Each line becomes one line of the window's edit, ended by CR LF.
const cHelpTopic kTopics[] = {
    {1, "Orvenic Help: 3D Control",
     {"The right mouse button opens the popup menu of the scene.",
      "",
      "Viewpoints:      the named views of the scene; choose one to go there.",
      "  Add Viewpoint     keeps the current view under a new name.",
      "  Delete Viewpoint  removes the current viewpoint after a question.",
      "Stop Motion:     ends every rotation and flight at once.",
      "Shade Mode:      Flat colours each face evenly, Smooth blends the",
      "                 colours across the faces.",
      "Draw Mode:       Filled draws solid faces, Lines only their edges,",
      "                 Points only their corners.",
      "Face Mode:       Front draws the front faces only, Front and Back",
      "                 draws both sides of every face.",
      "Action Mode:     Rotate turns the scene about its centre, Fly moves",
      "                 the eye like a plane, Walk moves it over the ground.",
      "Projection Mode: Perspective shows far things smaller, Orthogonal",
      "                 keeps their size.",
      "Buffer Mode:     Double draws out of sight and shows each frame at",
      "                 once, Single draws straight onto the screen.",
      "Setting Dialogs: View Setting edits position, viewpoints, clipping",
      "                 and speed; Light Setting edits the eight lights.",
      nullptr}},
    {2, "Orvenic Help: View Setting Dialog",
     {"Viewpoints:     the list of named views. Go moves to the chosen one,",
      "                New keeps the current view under a name, Delete",
      "                removes the chosen one.",
      "Interpolation:  the time or the number of frames a move to a",
      "                viewpoint takes; 0 jumps at once.",
      "Position:       the eye in scene coordinates.",
      "Rotation axis and angle (rotate mode): the turn of the scene about",
      "                its centre.",
      "Look at and look up (fly and walk modes): the direction of the view",
      "                and the direction that is up on the screen.",
      "Zoom angle:     the vertical field of view in degrees.",
      "Near and far clipping planes: nothing nearer or further is drawn.",
      "                The depth buffer has a fixed precision spread from",
      "                near to far: keep near as large and far as small as",
      "                the scene allows, or close faces mix.",
      "fps:            the frames drawn per second.",
      "Speed:          the pace of fly and walk moves.",
      "Delta:          the step of one key press.",
      "Stop:           ends every motion.",
      "Action mode:    rotate, fly or walk.",
      "Projection:     perspective or orthogonal.",
      nullptr}},
    {3, "Orvenic Help: Light Setting Dialog",
     {"Light 0-7:      choose the light to edit; On switches it on or off.",
      "Parallel:       the light comes from one direction, as the sun.",
      "Point:          the light starts at a position and shines all round",
      "                or as a spot toward its target direction.",
      "Ambient:        the colour the light adds everywhere.",
      "Diffuse:        the colour on faces turned toward the light.",
      "Specular:       the colour of the highlights.",
      "Direction or position: where a parallel light comes from, or where",
      "                a point light stands.",
      "Target direction: where a spot light points.",
      "Cutoff angle:   the half angle of a spot light's cone in degrees;",
      "                180 degrees makes it a point light shining all round.",
      "Exponent:       how fast a spot light fades toward its edge.",
      "Attenuation:    the light of a point light is weakened with the",
      "                distance D by the factor",
      "                    1 / (Kc + Kl D + Kq D squared)",
      "                with the constant, linear and quadratic terms Kc, Kl",
      "                and Kq.",
      "OK keeps the values, Cancel restores those the dialog began with.",
      nullptr}},
    {4, "Orvenic Help: Keyboard/Mouse Functions",
     {"Key           ROTATE Mode   FLY Mode      WALK Mode",
      "------------  ------------  ------------  ------------",
      "Cursor up     translate -z  speed up      forwards",
      "Cursor down   translate +z  speed down    backwards",
      "Cursor left   translate -x  -             turn left",
      "Cursor right  translate +x  -             turn right",
      "Page down     translate -y  -             turn down",
      "Page up       translate +y  -             turn up",
      "End           stop motion   stop motion   -",
      "Home          reset pos.    reset pos.    reset pos.",
      "NumPad 4      rotate -y     -             -",
      "NumPad 6      rotate +y     -             -",
      "NumPad 8      rotate -x     -             -",
      "NumPad 2      rotate +x     -             -",
      "NumPad 1      rotate -z     -             -",
      "NumPad 3      rotate +z     -             -",
      "NumPad 5      stop motion   stop motion   -",
      "NumPad 0      reset pos.    reset pos.    reset pos.",
      "",
      "Mouse         ROTATE Mode   FLY Mode      WALK Mode",
      "------------  ------------  ------------  ------------",
      "Mouse left    rotate -y     turn left     turn left",
      "Mouse right   rotate +y     turn right    turn right",
      "Mouse up      rotate -x     turn up       forward",
      "Mouse down    rotate +x     turn down     backwards",
      nullptr}},
    {6, "Orvenic Help: Fog Setting Dialog",
     {"Fog:            switches the fog on or off.",
      "Start:          the distance where linear fog begins.",
      "End:            the distance where linear fog hides everything.",
      "Colour:         the colour of the fog. Equal keeps it equal to the",
      "                background colour, so that far things fade into it.",
      "Density:        the thickness of the fog; used by the exponent",
      "                modes only.",
      "Quality:        lets the system choose, or asks for the fastest or",
      "                the nicest fog.",
      "",
      "With z the distance from the eye, a fragment keeps the part f of",
      "its own colour and takes 1 - f of the fog colour:",
      "  Linear:     f = (End - z) / (End - Start)",
      "  Exponent:   f = exp(-Density * z)",
      "  Exponent 2: f = exp(-(Density * z) squared)",
      "f is kept between 0 and 1.",
      "",
      "Linear fog suits scenes with a known depth: put Start just before",
      "the nearest thing that should fade and End behind the furthest.",
      "The exponent modes fade from the eye on; Exponent 2 keeps near",
      "things clearer and closes in faster further away.",
      "OK keeps the values, Cancel restores those the dialog began with.",
      nullptr}},
};

const cHelpTopic* findTopic(int topic)
{
    for (const cHelpTopic& t : kTopics)
        if (t.topic == topic)
            return &t;
    return nullptr;
}

} // namespace

std::string orvHelpText(int topic)
{
    std::string text;
    if (const cHelpTopic* t = findTopic(topic))
        for (const char* const* line = t->lines; *line != nullptr; ++line)
            text.append(*line).append("\r\n");
    return text;
}

const char* orvHelpTitle(int topic)
{
    const cHelpTopic* t = findTopic(topic);
    return t != nullptr ? t->title : nullptr;
}
