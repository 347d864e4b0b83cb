#pragma once

// The catalogue's dialogs: the Zelpa tree picker (a search that waits 350 ms after typing, the
// newest search alone counting), "Yeni kategori", the category edit dialog with its channel rows
// (each override written at once, a 409 asked through dpxOnay) and the channel category search,
// and the brand dialog. Each returns the text to toast after a write, or none.

#include "app/ekranlar/eticaret/katalog_veri.h"
#include "app/ekranlar/eticaret/kt_arama_listesi.h"
#include "app/ekranlar/ortak/modul_aktarim.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_renk.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

// Opens a catalogue editor body (one with cerceveKoy and _kaydet) in the editor window: its
// primary action and Ctrl+S save, a click outside never closes it, nor anything while it saves,
// and with a field changed Esc, × and "Vazgeç" ask first. What the body closed with.
template <class Govde>
QCoro::Task<QVariant> ktFormPenceresiAc(QWidget *baglam, Govde *govde, QString baslik, qreal genislik,
                                        QString etiket) {
    auto *pencere = new DpxFormPenceresi({.baslik = std::move(baslik),
                                          .govde = govde,
                                          .enFazlaGenislik = genislik,
                                          .birincilEtiket = std::move(etiket),
                                          .mesgulEtiket = QStringLiteral("Kaydediliyor")});
    govde->cerceveKoy(pencere);
    QPointer<Govde> g = govde;
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde, [g] {
        if (g)
            (void)g->_kaydet();
    });
    pencere->kirliIslevAyarla(
        [g, acilis = formAlanDegerleri(govde)] { return g && formAlanDegerleri(g) != acilis; });
    co_return co_await formPenceresiAc(baglam, pencere);
}

// The text a save dialog closed with, or none when it was dismissed.
inline std::optional<QString> ktKapanisMetni(const QVariant &sonuc) {
    return sonuc.isValid() ? std::optional<QString>(sonuc.toString()) : std::nullopt;
}

class DpxGirdi;
class DpxOnayKutusu;
class Kapsayici;
template <class T> class DpxSecici;

// The three text pieces of the dialogs: a field caption, a note line (grey unless a colour is
// given), an error line.
QLabel *ktEtiket(const QString &metin);
QLabel *ktNot(const QString &metin, QRgb renk = 0);
QLabel *ktHataYazisi(const QString &metin);
// The tone of a channel category's state: blue Zelpa's, purple the company's own, amber while
// prepared or broken, red to check, else grey.
DpxRenk ktKanalTonu(const QString &durum);

class ZelpaSecici : public QWidget {
    Q_OBJECT
public:
    using Secildi = std::function<void(std::optional<KtZelpaDugum>)>;
    static constexpr int kBekleme = 350;

    ZelpaSecici(Kapsayici &oturum, std::optional<KtZelpaDugum> secim, Secildi secildi, QString ilkSorgu,
                bool kilitli, QWidget *ust = nullptr);
    ~ZelpaSecici() override;

    void secimAyarla(std::optional<KtZelpaDugum> secim);
    void kilitAyarla(bool kilitli);
    // The pause after typing: started by every change, it runs the search when it ends; _yazildi
    // ends it at once (tests end it by hand).
    bool aramaBekliyor() const { return arama_->aramaBekliyor(); }
    std::chrono::milliseconds aramaBeklemesi() const { return arama_->aramaBeklemesi(); }
    const QList<KtZelpaDugum> &sonuclar() const;
    const QString &mesaj() const { return mesaj_; }
    bool araniyor() const { return arama_->yukleniyor(); }
    DpxGirdi *girdi() const { return girdi_; }
    // A result row tapped.
    void sec(int sira);

    void _yazildi();

private:
    void aramaDegisti();
    void ciz();

    Kapsayici &oturum_;
    std::optional<KtZelpaDugum> secim_;
    Secildi secildi_;
    bool kilitli_;
    KtAramaListesi<KtZelpaDugum> *arama_;
    QString mesaj_;
    QWidget *secimKutusu_;
    DpxGirdi *girdi_;
    QWidget *donen_;
    QLabel *mesajYazisi_;
    QWidget *liste_;
};

// What the new-category and brand dialogs share: the write's id kept for the same fields, the
// saving flag, the error line and the frame. After a save the dialog closes with the server's text;
// after a failure the catalogue is read again and the error stays in the dialog.
class KtKayitGovdesi : public QWidget {
public:
    const QString &hata() const { return hata_; }
    void cerceveKoy(DpxPencere *cerceve) { cerceve_ = cerceve; }

protected:
    KtKayitGovdesi(Kapsayici &oturum, QWidget *ust);
    virtual void ciz() = 0;
    // A field the save needs is missing: its text is shown and nothing is sent.
    void uyar(const QString &metin);
    void kayitBasladi();
    void kayitBitti(const std::exception_ptr &hata, const QString &metin);
    // The error line and the frame's busy state, as every ciz ends.
    void durumCiz();

    Kapsayici &oturum_;
    bool kaydediyor_ = false;
    QString hata_;
    YazmaKimligi kimlik_;
    QPointer<DpxPencere> cerceve_;
    QLabel *hataYazisi_ = nullptr;
};

class KategoriAcPenceresi : public KtKayitGovdesi {
    Q_OBJECT
public:
    KategoriAcPenceresi(Kapsayici &oturum, KtKatalog katalog, qint64 ustId, QWidget *ust = nullptr);

    static QCoro::Task<std::optional<QString>> ac(QWidget *baglam, Kapsayici &oturum, KtKatalog katalog,
                                                  qint64 ustId);

    qint64 ust() const { return _ust; }
    bool grup() const { return grup_; }
    ZelpaSecici *secici() const { return secici_; }
    QCoro::Task<> _kaydet();

private:
    void ciz() override;

    KtKatalog katalog_;
    qint64 _ust;
    bool grup_ = false;
    std::optional<KtZelpaDugum> dugum_;
    DpxGirdi *ad_;
    DpxSecici<qint64> *ustSecici_;
    QLabel *ustNotu_;
    DpxOnayKutusu *grupKutusu_;
    QWidget *zelpaAlani_;
    ZelpaSecici *secici_;
};

class KanalSecPenceresi : public QWidget {
    Q_OBJECT
public:
    KanalSecPenceresi(Kapsayici &oturum, KtKanal kanal, QString ilkSorgu, QWidget *ust = nullptr);
    ~KanalSecPenceresi() override;

    // (id, yol) of the chosen channel category.
    static QCoro::Task<std::optional<std::pair<QString, QString>>> ac(QWidget *baglam, Kapsayici &oturum,
                                                                      KtKanal kanal, QString ilkSorgu);

    bool aramaBekliyor() const { return arama_->aramaBekliyor(); }
    const QList<KtKanalKategori> &sonuclar() const;
    const QString &mesaj() const { return mesaj_; }
    bool araniyor() const { return arama_->yukleniyor(); }
    DpxGirdi *girdi() const { return girdi_; }
    void sec(int sira);
    // "Seç": the pair, or the message and none.
    std::optional<std::pair<QString, QString>> _donus();
    void _yazildi();

private:
    void aramaDegisti();
    void ciz();

    Kapsayici &oturum_;
    KtKanal kanal_;
    KtAramaListesi<KtKanalKategori> *arama_;
    std::optional<KtKanalKategori> secili_;
    QString mesaj_;
    DpxGirdi *girdi_;
    QWidget *donen_;
    QWidget *liste_;
    QLabel *mesajYazisi_;
};

class KategoriDuzenlePenceresi : public QWidget {
    Q_OBJECT
public:
    KategoriDuzenlePenceresi(Kapsayici &oturum, KtKatalog katalog, qint64 id, QWidget *ust = nullptr);
    ~KategoriDuzenlePenceresi() override;

    static QCoro::Task<std::optional<QString>> ac(QWidget *baglam, Kapsayici &oturum, KtKatalog katalog,
                                                  qint64 id);

    // The channel search, replaced in tests.
    using KanalSecici = std::function<QCoro::Task<std::optional<std::pair<QString, QString>>>(
        KtKanal kanal, QString ilkSorgu)>;
    using Soru = std::function<QCoro::Task<bool>(QString baslik, QString metin)>;
    void kanalSeciciKoy(KanalSecici s) { kanalSecici_ = std::move(s); }
    void soruKoy(Soru s) { soru_ = std::move(s); }
    void cerceveKoy(DpxPencere *cerceve) { cerceve_ = cerceve; }

    QString baslik() const;
    bool kok() const;
    bool grup() const;
    // The fields "Kaydet" would send.
    Json alanlar() const;
    const QString &hata() const { return hata_; }
    bool kanalSuruyor(const QString &kod) const { return suren_.contains(kod); }
    bool kanalYazildi() const { return kanalYazildi_; }
    ZelpaSecici *secici() const { return secici_; }
    // The ids the parent selector offers.
    QList<qint64> ustSecenekleri() const;

    void ustAyarla(qint64 ust);
    void aktifAyarla(bool aktif);
    void _bagiKaldir();
    void seciciyiAc();
    QCoro::Task<> _kanalSec(KtKanal kanal);
    QCoro::Task<> _kanalYaz(KtKanal kanal, QString mpId = {}, bool varsayilan = false, QString yol = {});
    QCoro::Task<> _kaydet();

Q_SIGNALS:
    // A text to close with (none: close without one).
    void kapanacak(std::optional<QString> metin);

private:
    const KtKatalog &guncel() const;
    const KtZelpaSatir *satir() const;
    std::optional<KtZelpaDugum> bagliDugum() const;
    void ciz();
    QWidget *_kanalSatiri(const KtKanal &kanal, const KtKanalDurum *durum);
    void kapat(std::optional<QString> metin);

    Kapsayici &oturum_;
    KtKatalog verilen_;
    SaglayiciAilesi<int, KtKatalog>::Izleme izleme_;
    KtKategori _k;
    qint64 _ust;
    bool _aktif;
    std::optional<KtZelpaDugum> yeniDugum_;
    bool bagDegisti_ = false;
    bool seciciAcik_ = false;
    bool kaydediyor_ = false;
    QString hata_;
    QSet<QString> suren_;
    bool kanalYazildi_ = false;
    KanalSecici kanalSecici_;
    Soru soru_;
    QPointer<DpxPencere> cerceve_;
    DpxGirdi *_ad;
    DpxSecici<qint64> *ustSecici_ = nullptr;
    DpxOnayKutusu *aktifKutusu_;
    QWidget *degisen_;
    ZelpaSecici *secici_ = nullptr;
    QLabel *hataYazisi_;
};

// The brand dialog (440 wide): the brand's name and active flag; the server's message after a save.
class KtMarkaPenceresi : public KtKayitGovdesi {
    Q_OBJECT
public:
    KtMarkaPenceresi(Kapsayici &oturum, std::optional<KtMarka> marka, QWidget *ust = nullptr);
    static QCoro::Task<std::optional<QString>> ac(QWidget *baglam, Kapsayici &oturum,
                                                  std::optional<KtMarka> marka);

    DpxGirdi *girdi() const { return _ad; }
    QCoro::Task<> _kaydet();

private:
    void ciz() override;

    std::optional<KtMarka> marka_;
    bool _aktif;
    DpxGirdi *_ad;
    DpxOnayKutusu *aktifKutusu_;
};

// The screen's calls.
QCoro::Task<std::optional<QString>> kategoriAcPenceresi(QPointer<QWidget> baglam, Kapsayici &oturum,
                                                        KtKatalog katalog, qint64 ustId);
QCoro::Task<std::optional<QString>> kategoriDuzenlePenceresi(QPointer<QWidget> baglam, Kapsayici &oturum,
                                                             KtKatalog katalog, qint64 id);
QCoro::Task<std::optional<QString>> markaPenceresi(QPointer<QWidget> baglam, Kapsayici &oturum,
                                                   std::optional<KtMarka> marka);

} // namespace tarvix
