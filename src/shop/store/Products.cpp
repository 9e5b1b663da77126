/*
 * Turns product names into price labels and holds the steps that purchases share: the limit check,
 * the counting of offers and the closing `Granted`.
 */
#include "shop/store/Products.h"

#include "core/math/Helper.h"
#include "core/widgets/UIToast.h"
#include "database/DatabaseManager.h"
#include "engine/text/Format.h"
#include "platform/Log.h"
#include "platform/Table.h"
#include "playerdata/cloud/CloudSaveManager.h"
#include "playerdata/DatasaveManager.h"

namespace
{
/// A row's name is its product.
struct DB_Price : TableRow<DB_Price>
{
    double Price;
    TABLE_COLUMNS(Price, Price);
};

double PriceOf(std::string_view product)
{
    const DB_Price* row = DB_Price::GetEntity(product);
    if (!row)
        Log::Error("{} has no row for \"{}\"", DB_Price::Path, product);
    // An unlisted product counts as 0, so the label is still drawn.
    return row ? row->Price : 0;
}
} // namespace

std::string Products::Label(std::string_view product)
{
    return Helper::PriceShow(PriceOf(product));
}

std::string Products::LabelBefore(std::string_view product, int sale)
{
    // Undoes the discount: a price of 6 at 40 percent gives 6 / 0.6 = 10. `sale` must stay below
    // 100, where the divisor becomes zero.
    return Helper::PriceShow(PriceOf(product) / (1 - sale / 100.0));
}

std::string Products::SaleLabel(int sale)
{
    return Format("-{0}%", sale);
}

bool Products::CheckLimit(int count, int limit)
{
    if (count >= limit)
        UIToast::ShowTerm("You have run out of purchases");
    return count < limit;
}

void Products::Granted()
{
    GeneralSave* general = DataManager::Save->General();
    general->SetAds(false);
    // Saved before the upload starts, so the ad flag is already stored by then.
    general->Save();
    AppManager::Cloud->PostUserData();
}

const OfferEntity* Products::BuyOffer(OfferType type)
{
    ShopSave* shop = DataManager::Save->Shop();
    const OfferEntity& offer = DataManager::Base->Offer.Dictionary.At(type);
    if (!CheckLimit(shop->Offers.At(type)->Count, offer.Limit))
        return nullptr;
    shop->Offers.At(type)->Buy();
    shop->Save();
    // Points into the offer table, so the caller must not delete it.
    return &offer;
}
