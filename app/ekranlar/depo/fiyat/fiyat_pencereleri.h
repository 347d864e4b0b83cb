#pragma once

// The price-agreements screen's three dialogs: the group form (new group or a group's details),
// the rate dialog and the list-percentage dialog. Each only checks what was typed and gives a
// change (or the signed percentage); the screen sends it.

#include "app/ekranlar/depo/fiyat/fiyat_kayitlari.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class DpxAlan;
class DpxGirdi;
template <class T> class DpxMiniSecim;

// What a dialog body does on its confirm; tests read the outcome without a window.
struct FiyatFormDurumu {
    std::optional<Json> degisiklik;
    std::optional<double> yuzde;
    QString hataBasligi;   // the last check failure
    int degisiklikYok = 0; // how often "Değişiklik yok" was shown
};

class FiyatGrupFormu : public QWidget {
    Q_OBJECT
public:
    // grup none: a new group of marka.
    FiyatGrupFormu(std::optional<FiyatGrubu> grup, FiyatMarkasi marka, bool varsayilanVar,
                   QWidget *ust = nullptr);
    void devam();
    const FiyatFormDurumu &durum() const { return durum_; }
    DpxGirdi *ad() const { return ad_; }
    DpxGirdi *kod() const { return kod_; }
    DpxGirdi *tedarikci() const { return tedarikci_; }
    DpxGirdi *notlar() const { return notlar_; }
    DpxGirdi *alis() const { return alis_; }
    DpxGirdi *zincir() const { return zincir_; }
    DpxGirdi *satis() const { return satis_; }

private:
    void zincirDegisti();
    std::optional<FiyatGrubu> grup_;
    FiyatMarkasi marka_;
    DpxGirdi *ad_, *kod_, *tedarikci_, *notlar_;
    DpxGirdi *alis_ = nullptr, *zincir_ = nullptr, *satis_ = nullptr;
    DpxAlan *alisAlani_ = nullptr;
    FiyatFormDurumu durum_;
};

class FiyatOranFormu : public QWidget {
    Q_OBJECT
public:
    FiyatOranFormu(FiyatGrubu grup, std::optional<FiyatGrubu> varsayilan, QWidget *ust = nullptr);
    void devam();
    const FiyatFormDurumu &durum() const { return durum_; }
    DpxGirdi *alis() const { return alis_; }
    DpxGirdi *zincir() const { return zincir_; }
    DpxGirdi *satis() const { return satis_; }
    QString satisYardimi() const;

private:
    void zincirDegisti();
    FiyatGrubu grup_;
    DpxGirdi *alis_, *zincir_, *satis_;
    DpxAlan *alisAlani_, *satisAlani_;
    FiyatFormDurumu durum_;
};

class FiyatListeYuzdeFormu : public QWidget {
    Q_OBJECT
public:
    explicit FiyatListeYuzdeFormu(const QString &kapsam, QWidget *ust = nullptr);
    void devam();
    const FiyatFormDurumu &durum() const { return durum_; }
    DpxGirdi *yuzdeAlani() const { return yuzde_; }
    void yonAyarla(int yon);

private:
    int yon_ = 1;
    DpxMiniSecim<int> *yonSecimi_;
    DpxGirdi *yuzde_;
    FiyatFormDurumu durum_;
};

// The dialogs: the change map (or the signed percentage), none when closed without one.
QCoro::Task<std::optional<Json>> fiyatGrupFormu(QWidget *baglam, std::optional<FiyatGrubu> grup,
                                                FiyatMarkasi marka, bool varsayilanVar);
QCoro::Task<std::optional<Json>> fiyatOranPenceresi(QWidget *baglam, FiyatGrubu grup,
                                                    std::optional<FiyatGrubu> varsayilan);
QCoro::Task<std::optional<double>> fiyatListeYuzdePenceresi(QWidget *baglam, QString kapsam);

} // namespace tarvix
