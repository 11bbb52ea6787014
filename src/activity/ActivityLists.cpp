/*
 * Holds four fixed string lists: media, a longer media list that adds the biological entry,
 * community names and names of organism parts. Each accessor builds its vector once, on its first
 * call, in a function-local static, and returns a const reference to it, so every caller shares
 * one copy that lives until the program ends. The functions do not call one another, so they may
 * be called in any order.
 */
#include "activity/ActivityLists.h"

#include <algorithm>

namespace rl::activity {

// Four media, in this order; callers receive the vector itself, so the reference they hold stays
// valid and its contents never change.
const std::vector<std::string>& fieldMedia()
{
    // Built on the first call only; C++ initializes a function-local static once, even when
    // several threads make that first call together.
    static const std::vector<std::string> v = {"Water", "Sediment", "Soil", "Air"};
    return v;
}

const std::vector<std::string>& sampleMedia()
{
    // Repeats fieldMedia's four entries as literals rather than reading that list, so editing
    // fieldMedia does not change this one; kBiological, declared in the header, comes fifth and
    // last.
    static const std::vector<std::string> v = {"Water", "Sediment", "Soil", "Air", kBiological};
    return v;
}

// Fourteen community names, kept in the order written rather than sorted.
const std::vector<std::string>& communities()
{
    static const std::vector<std::string> v = {"Aquatic Vegetation",
                                               "Terrestrial Vegetation",
                                               "Corals",
                                               "Benthic Macroinvertebrates",
                                               "Mammals",
                                               "Birds",
                                               "Reptiles",
                                               "Amphibians",
                                               "Fungi",
                                               "Bacteria/Virus",
                                               "Periphyton",
                                               "Phytoplankton/Zooplankton",
                                               "Ichthyoplankton",
                                               "Fish/Nekton"};
    // The vector is const, so a caller that needs a changed list must copy it first; returning by
    // reference avoids a copy on each call.
    return v;
}

const std::vector<std::string>& bioparts()
{
    // Eighty-one organism parts, stored exactly as written with their capitals ('Hind Gut' beside
    // 'Fore gut', 'Bone Tissue' beside 'Connective tissue'), so any edit to spelling or case
    // changes the text every caller receives.
    static const std::vector<std::string> v = {"Whole organism",
                                               "Whole, not gut",
                                               "Mixed parts",
                                               "Body",
                                               "Body wall",
                                               "Skin",
                                               "Skeleton",
                                               "Bone Tissue",
                                               "Bone, acellular",
                                               "Bone, cellular",
                                               "Bone, marrow",
                                               "Gut",
                                               "Hind Gut",
                                               "Fore gut",
                                               "Muscle/muscle tissue",
                                               "Muscle, visceral",
                                               "Muscle, somatic",
                                               "Connective tissue",
                                               "Fat/adipose tissue",
                                               "Blood",
                                               "Nerve Tissue",
                                               "Blood Plasma",
                                               "Saliva",
                                               "Milk",
                                               "Feces",
                                               "Urine",
                                               "Ear",
                                               "Eye",
                                               "Brain",
                                               "Heart",
                                               "Lung",
                                               "Abdomen",
                                               "Kidney",
                                               "Adrenal",
                                               "Thymus",
                                               "Spleen",
                                               "Liver",
                                               "Liver, edible portion",
                                               "Gall bladder",
                                               "Bile",
                                               "Pancreas",
                                               "Stomach",
                                               "Intestine",
                                               "Digestive gland",
                                               "Head",
                                               "Arm",
                                               "Foot",
                                               "Ovary",
                                               "Testes",
                                               "Egg/ovum",
                                               "Tentacles",
                                               "Edible portion",
                                               "Fish fillet, homog., skin on",
                                               "Fish fillet, homog., skin off",
                                               "Fish fillet, left, skin on",
                                               "Fish fillet, left, skin off",
                                               "Fish fillet, right, skin on",
                                               "Fish fillet, right, skin off",
                                               "Fish fillet, whole, skin on",
                                               "Fish fillet, whole, skin off",
                                               "Fish fillet, with belly flap",
                                               "Otoliths",
                                               "Gills",
                                               "Gill rakers",
                                               "Fish scales",
                                               "Fin",
                                               "Wing",
                                               "Feather",
                                               "Bark",
                                               "Wood",
                                               "Root",
                                               "Root/tuber",
                                               "Stem",
                                               "Leaf",
                                               "Flower",
                                               "Pistil",
                                               "Stamen",
                                               "Fruit",
                                               "Seed",
                                               "Whole fish, homog., skin off",
                                               "Whole fish, homog., skin on"};
    // The order is that of the initializer, not alphabetical: the fish fillet entries sit together
    // and the two whole-fish entries come last.
    return v;
}

}  // namespace rl::activity
