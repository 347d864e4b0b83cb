#pragma once

// Two sections of the quote editor that decide how the document prints, not what it holds:
// "Belge görünümü" (lines with or without VAT, the printed columns and blocks, the company default
// for the settings right) and "Banka bilgileri" (the title and three IBANs, filled from a defined
// account or none). Both keep no state: they are redrawn from the loaded quote.

#include "app/ekranlar/teklif/tkl_belge.h"
#include "app/ekranlar/teklif/tkl_detay.h"
#include "app/kit/dpx_secici.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace tarvix {

class DpxBaglanti;
class DpxOnayKutusu;
class TeklifEditorDenetcisi;
class TklAlanGirdisi;
class TklBolum;

// The "Satırlarda KDV" picker's entries for a mode, and its help line.
QList<DpxSecenek<QString>> tklKdvSecenekleri(const QString &mod);
QString tklKdvYardimi(const QString &mod);
// The check box label of a view option; empty for one without a box.
QString tklGorunumEtiketi(const QString &secenek);
// The picker's value: the first account the document shows, else empty.
QString tklBelgedekiBanka(const TeklifSecenekler &secenekler, const TeklifBelge &belge);

class TklGorunumBolumu : public QWidget {
    Q_OBJECT
public:
    TklGorunumBolumu(TeklifEditorDenetcisi *denetci, QWidget *ust = nullptr);
    void yenile(const TeklifDetay &detay, const TeklifIzinleri &izinler, bool saltOkunur);

    DpxSecici<QString> *kdvSecici() const { return kdv_; }
    const QList<DpxOnayKutusu *> &kutular() const { return kutular_; }
    DpxBaglanti *varsayilanBaglantisi() const { return varsayilan_; }
    // A click of a box: ignored while read-only or while a write is open.
    void kutuTiklandi(const QString &secenek, bool deger);

private:
    QPointer<TeklifEditorDenetcisi> denetci_;
    DpxSecici<QString> *kdv_;
    QWidget *kdvAlani_;
    DpxBaglanti *varsayilan_;
    QList<DpxOnayKutusu *> kutular_;
    QStringList anahtarlar_;
    bool saltOkunur_ = false;
};

class TklBankaBolumu : public QWidget {
    Q_OBJECT
public:
    TklBankaBolumu(TeklifEditorDenetcisi *denetci, const TeklifDetay &detay, bool saltOkunur,
                   QWidget *ust = nullptr);
    void yenile(const TeklifDetay &detay, bool saltOkunur);

    DpxSecici<QString> *secici() const { return secici_; }
    const QList<TklAlanGirdisi *> &alanlar() const { return alanlar_; }

private:
    QPointer<TeklifEditorDenetcisi> denetci_;
    DpxSecici<QString> *secici_;
    QList<TklAlanGirdisi *> alanlar_;
};

// The section cards around them, with the trailing link and picker in their headers.
TklBolum *tklGorunumKarti(TklGorunumBolumu *bolum, QWidget *ust = nullptr);
TklBolum *tklBankaKarti(TklBankaBolumu *bolum, QWidget *ust = nullptr);

} // namespace tarvix
