#pragma once

// The quote editor's working column: the notices about the document's state (a failed write, the
// lock, the rights, a contract, the approval), the banner and template pickers, the identity
// fields, the introduction, the line grid with its tool row, the view options, the commercial
// conditions, the bank details, the closing notes and the internal note. It holds nothing of its
// own: every value comes from the controller's document and every change is one of its writes.
// Built once per document and brought up to date on each notification, so a field being typed in
// and the grid's selection and scroll stay where they are.

#include "app/ekranlar/teklif/editor/ekran/tkl_editor_sorulari.h"
#include "app/ekranlar/teklif/tkl_belge.h"
#include "app/ekranlar/teklif/tkl_detay.h"
#include "app/kit/dpx_secici.h"

#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QString>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace tarvix {

class TeklifEditorDenetcisi;
class TeklifKalemIzgarasi;
class TklAlanGirdisi;
class TklBankaBolumu;
class TklBolum;
class TklGorunumBolumu;
class TklGorselKaynagi;
class TklTarihAlani;
class TklZenginAlan;

// The approval strip: its text and its one button.
struct TklOnayPlani {
    enum class Dugme { yok, onayla, onayaGonder };
    QString metin;
    Dugme dugme = Dugme::yok;
    TeklifDurumSecenegi secenek{};
};
// None when no approval is pending or the document is locked.
std::optional<TklOnayPlani> tklOnayPlani(const TeklifDetay &detay, const TeklifOnay &onay,
                                         const TeklifIzinleri &izinler, bool kilitli);
// The pickers of the header card.
QList<DpxSecenek<qint64>> tklBannerSecenekleri(const TeklifDetay &detay);
QList<DpxSecenek<qint64>> tklSablonSecenekleri(const TeklifDetay &detay);
// The notes with a preset appended (HTML).
QString tklNotaEkle(const QString &notlar, const TeklifSecenek &hazir);

class TklSolIcerik : public QScrollArea {
    Q_OBJECT
public:
    struct Ayar {
        TeklifEditorDenetcisi *denetci = nullptr;
        TklEditorSorulari sorular{};
        std::function<void(const TeklifSecenek &)> sablon{};
        std::function<void(const TeklifDurumSecenegi &)> durum{};
        // The line pictures of the editor's life; none shows only the cells' icons.
        TklGorselKaynagi *gorseller = nullptr;
    };

    explicit TklSolIcerik(Ayar ayar, QWidget *ust = nullptr);

    void yenile(const TeklifDetay &detay, const TeklifIzinleri &izinler, bool saltOkunur);

    TeklifKalemIzgarasi *izgara() const { return izgara_; }
    TklAlanGirdisi *alan(const QString &anahtar) const;
    TklZenginAlan *giris() const { return giris_; }
    TklZenginAlan *notlar() const { return notlar_; }
    TklGorunumBolumu *gorunum() const { return gorunum_; }
    TklBankaBolumu *banka() const { return banka_; }
    DpxSecici<qint64> *bannerSecici() const { return banner_; }
    DpxSecici<qint64> *sablonSecici() const { return sablonSecici_; }
    DpxSecici<QString> *paraSecici() const { return para_; }
    DpxSecici<qint64> *notSecici() const { return notSecici_; }
    // The notices' texts as shown, top to bottom (tests).
    const QStringList &uyarilar() const { return uyariMetinleri_; }

    // The tool row's and pickers' actions.
    QCoro::Task<> paraDegistir(QString kod);
    void sablonSec(qint64 id);
    void notHazirSec(qint64 id);

private:
    void kur(const TeklifDetay &detay, bool saltOkunur);
    void uyarilariKur(const TeklifDetay &detay, const TeklifIzinleri &izinler, bool saltOkunur);
    TklAlanGirdisi *girdi(const QString &etiket, const QString &anahtar, bool cokSatirli,
                          QList<TeklifSecenek> hazirlar, bool saltOkunur);

    Ayar ayar_;
    QPointer<TeklifEditorDenetcisi> denetci_;
    QWidget *icerik_ = nullptr;
    QVBoxLayout *dizi_ = nullptr;
    QWidget *uyariKutusu_ = nullptr;
    QVBoxLayout *uyariDizisi_ = nullptr;
    QStringList uyariMetinleri_;
    QString uyariImzasi_;
    QWidget *baslikKarti_ = nullptr;
    DpxSecici<qint64> *banner_ = nullptr;
    DpxSecici<qint64> *sablonSecici_ = nullptr;
    QWidget *bannerAlani_ = nullptr;
    QWidget *sablonAlani_ = nullptr;
    QList<TklAlanGirdisi *> alanlar_;
    TklTarihAlani *tarih_ = nullptr;
    TklTarihAlani *gecerlilik_ = nullptr;
    TklBolum *kunye_ = nullptr;
    TklZenginAlan *giris_ = nullptr;
    TklZenginAlan *notlar_ = nullptr;
    TklBolum *kalemBolumu_ = nullptr;
    QWidget *aracSatiri_ = nullptr;
    DpxSecici<QString> *para_ = nullptr;
    TeklifKalemIzgarasi *izgara_ = nullptr;
    TklGorunumBolumu *gorunum_ = nullptr;
    TklBankaBolumu *banka_ = nullptr;
    DpxSecici<qint64> *notSecici_ = nullptr;
    TklAlanGirdisi *icNot_ = nullptr;
    TeklifDetay detay_;
    TeklifIzinleri izinler_;
    bool saltOkunur_ = false;
};

} // namespace tarvix
