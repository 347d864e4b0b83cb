#pragma once

// "/teklif/katalog" ("sekme" the tab it opens on): the quote catalogue's products (searched on the
// server, the first 500 with a note), brands and categories, one tab at a time. Only the newest
// read sets the data, the error and the loading flag; a tab change drops the rows at once. With
// "izinler"."settings" true it creates, edits and deletes; a new product, brand or category is a
// create on the module's uncertain-write flow, so saving the same input again after a lost answer
// makes it once.

#include "app/tarvix_shared/core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace tarvix {

class DpxGirdi;
class DpxTablo;
class Kapsayici;
class SzAkis;
class SzCerceve;

class TeklifKatalogEkrani final : public QWidget {
    Q_OBJECT
public:
    TeklifKatalogEkrani(Kapsayici &oturum, std::optional<QString> sekme, QWidget *ust = nullptr);

    SzAkis *akis() const { return akis_; }
    SzCerceve *cerceve() const { return cerceve_; }
    const QString &sekme() const { return sekme_; }
    void sekmeSec(const QString &sekme);
    DpxGirdi *aramaGirdisi() const { return arama_; }
    void ara();
    bool yazabilir() const;
    DpxTablo *tablo() const;
    QList<Json> satirlar() const;

    QCoro::Task<> urunPenceresi(std::optional<Json> satir);
    QCoro::Task<> sinifPenceresi(bool kategori, std::optional<Json> satir);
    QCoro::Task<> sil(QString yol, Json satir);

private:
    void ciz();
    void dugmeleriKur();
    void kartKur();
    void satirlariKur(DpxTablo *tablo, std::shared_ptr<const QList<Json>> liste);

    Kapsayici &oturum_;
    QString sekme_;
    SzAkis *akis_;
    SzCerceve *cerceve_;
    // The frame makes the content again after the data was dropped (a tab change).
    QPointer<QWidget> icerik_;
    QWidget *sekmeler_ = nullptr;
    QString dugmelerinSekmesi_; // the tab the tab buttons were made for
    QWidget *aramaSatiri_ = nullptr;
    DpxGirdi *arama_ = nullptr;
    // The products of the last answer, taken out of the data as it came (the rows share them).
    std::shared_ptr<const QList<Json>> urunler_;
    QPointer<QWidget> kart_;
    QPointer<QWidget> tablo_;
    QString cizilen_;
    // The shape the card was made for: the tab, the rights, busy, cut off, empty.
    QString yapi_;
};

} // namespace tarvix
