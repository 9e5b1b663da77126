#pragma once

#include "progression/vip/Vip.h"

class Skeleton;
class Text;

/// The patron, whose gift grows with the restaurant's income. The remote configuration picks her manners: in variant
/// "b" she opens her popup herself, in "c" an ad follows when she is ignored.
class Zephyrix : public Vip
{
public:
    Zephyrix() : Vip(TypeVip::Zephyrix) {}

    void Set() override;
    void Click() override;
    void iDestroy() override;
    /// Her popup has closed, in variant "b".
    void Close();

    void Bind(Binder& binder) override;

private:
    double SumCurrency() const override;

    Ref<Skeleton> sa;
    std::string remote = "a";
    bool isOpen = false;
};

/// Comes when a station opens, and offers more for each further one that opens while he waits.
class Miner : public Vip
{
public:
    Miner() : Vip(TypeVip::Miner) {}

    double Price() const { return price; }
    /// Adds to the price.
    void SetPrice(double amount);

    void Set() override;
    void Click() override;
    void iDestroy() override;
    void Bind(Binder& binder) override;

private:
    double SumCurrency() const override { return price; }

    Ref<Text> txtPrice;
    double price = 0;
};

/// The visitor of the winter event.
class Santa : public Vip
{
public:
    Santa() : Vip(TypeVip::Santa) {}

private:
    double SumCurrency() const override;
};

/// The visitor of the lotto event.
class LottoVip : public Vip
{
public:
    LottoVip() : Vip(TypeVip::LottoVip) {}

private:
    double SumCurrency() const override;
};

/// The visitor of the jewellery event.
class Jewelry : public Vip
{
public:
    Jewelry() : Vip(TypeVip::Jewelry) {}

private:
    double SumCurrency() const override;
};
