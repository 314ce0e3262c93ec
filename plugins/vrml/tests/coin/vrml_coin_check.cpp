// Reads a VRML 1.0 file with an independent reader (Coin) and prints what
// the scene holds: primitives, lights, texts and the bounding box, so that
// a test compares them with what the model holds.
#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/SbViewportRegion.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/actions/SoGetBoundingBoxAction.h>
#include <Inventor/actions/SoGetPrimitiveCountAction.h>
#include <Inventor/actions/SoSearchAction.h>
#include <Inventor/nodes/SoAsciiText.h>
#include <Inventor/nodes/SoLight.h>
#include <Inventor/nodes/SoMaterial.h>
#include <Inventor/nodes/SoSeparator.h>

#include <cstdio>

namespace {

// The signed volume the triangles enclose (positive when they all face
// outward), summed in world coordinates as Coin hands them over.
void add_volume(void *sum, SoCallbackAction *action, const SoPrimitiveVertex *a, const SoPrimitiveVertex *b,
                const SoPrimitiveVertex *c) {
    const SbMatrix &m = action->getModelMatrix();
    SbVec3f p, q, r;
    m.multVecMatrix(a->getPoint(), p);
    m.multVecMatrix(b->getPoint(), q);
    m.multVecMatrix(c->getPoint(), r);
    *static_cast<double *>(sum) += double(p.dot(q.cross(r))) / 6.0;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vrml_coin_check FILE.wrl\n");
        return 2;
    }
    SoDB::init();
    SoInput input;
    if (!input.openFile(argv[1])) return 1;
    SoSeparator *root = SoDB::readAll(&input);
    if (!root) {
        std::printf("not read\n");
        return 1;
    }
    root->ref();
    SoGetPrimitiveCountAction count;
    count.apply(root);
    std::printf("triangles %d lines %d texts %d\n", count.getTriangleCount(), count.getLineCount(),
                count.getTextCount());
    SoSearchAction lights;
    lights.setType(SoLight::getClassTypeId());
    lights.setInterest(SoSearchAction::ALL);
    lights.apply(root);
    std::printf("lights %d\n", lights.getPaths().getLength());
    SoSearchAction texts;
    texts.setType(SoAsciiText::getClassTypeId());
    texts.setInterest(SoSearchAction::ALL);
    texts.apply(root);
    for (int k = 0; k < texts.getPaths().getLength(); ++k) {
        const SoAsciiText *t = static_cast<const SoAsciiText *>(texts.getPaths()[k]->getTail());
        for (int j = 0; j < t->string.getNum(); ++j) std::printf("text \"%s\"\n", t->string[j].getString());
    }
    // The box of the geometry alone: texts have a size of their own.
    SoGetBoundingBoxAction box(SbViewportRegion(100, 100));
    box.apply(root);
    float x0, y0, z0, x1, y1, z1;
    box.getBoundingBox().getBounds(x0, y0, z0, x1, y1, z1);
    std::printf("box %.4f %.4f %.4f %.4f %.4f %.4f\n", x0, y0, z0, x1, y1, z1);
    // The item nodes: the Separators inside the model's own (which the
    // reader may hand over as the root itself).
    SoSeparator *model = root;
    if (root->getName().getLength() == 0 && root->getNumChildren() == 1 &&
        root->getChild(0)->isOfType(SoSeparator::getClassTypeId()) && root->getChild(0)->getName().getLength() > 0)
        model = static_cast<SoSeparator *>(root->getChild(0));
    int nodes = 0;
    for (int k = 0; k < model->getNumChildren(); ++k) {
        if (!model->getChild(k)->isOfType(SoSeparator::getClassTypeId())) continue;
        ++nodes;
        // The node's material: its diffuse colour (none: the default).
        SoSearchAction material;
        material.setType(SoMaterial::getClassTypeId());
        material.apply(model->getChild(k));
        if (material.getPath()) {
            const SoMaterial *m = static_cast<const SoMaterial *>(material.getPath()->getTail());
            const SbColor d = m->diffuseColor[0];
            std::printf("material %.3f %.3f %.3f\n", d[0], d[1], d[2]);
        }
    }
    std::printf("nodes %d\n", nodes);
    double volume = 0;
    SoCallbackAction triangles;
    triangles.addTriangleCallback(SoNode::getClassTypeId(), add_volume, &volume);
    triangles.apply(root);
    std::printf("volume %.9f\n", volume);
    root->unref();
    return 0;
}
