#pragma once

// The asset screen's three dialogs: handing a product out to a person, taking one assignment
// back, and taking items back by scanning a barcode. Each says whether it wrote something, so the
// screen reads its page again.

#include "app/ekranlar/depo/depo_yazma_akisi.h"
#include "app/ekranlar/depo/zimmet/zimmet_kayitlari.h"
#include "app/ekranlar/depo/zimmet/zimmet_kurallari.h"
#include "app/kit/dpx_onay.h"

#include <QDate>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class DepoBelirsizBandi;
class DpxDugme;
class DpxFormDurumu;
class DpxGirdi;
class Kapsayici;
template <class T> class DpxOtomatik;
template <class T> class DpxSecici;

// Not closed by a click outside; true when an assignment was saved (or its answer was lost).
QCoro::Task<bool> yeniZimmetPenceresi(QWidget *baglam, Kapsayici &oturum, QList<IdAd> depolar,
                                      QList<Personel> personeller);
// Not closed by a click outside; true when the return was saved (or its answer was lost).
QCoro::Task<bool> iadeAlPenceresi(QWidget *baglam, Kapsayici &oturum, QList<IdAd> depolar,
                                  ZimmetSatiri satir);
// True when something was returned (or a return's answer was lost) and the dialog was closed
// with its close button; a click outside gives false.
QCoro::Task<bool> iadeBarkodPenceresi(QWidget *baglam, Kapsayici &oturum);

// What the dialogs ask of their window; tests fill them.
struct ZimmetPencereSorulari {
    std::function<void(const QString &baslik, const QString &detay)> hata;
    std::function<void(const QString &mesaj)> bildirim;
    std::function<QCoro::Task<bool>(QString baslik, QString onay, DpxOnayAyari ayar)> onay;
    std::function<void(bool)> bitti; // closes the dialog with this result
    // A write's answer never came: the screen reads its page again once the dialog closes.
    std::function<void()> belirsiz;
    // The picked date, none when cancelled.
    std::function<QCoro::Task<std::optional<QDate>>(QDate acilis, QDate enAz, QDate enFazla)> tarih;
};

// "Beklenen İade": the date as day.month.year or "Süresiz", a clear button while set, the picker
// on a click (from a year back to the end of the third year ahead; at today + 30 days when empty).
class ZimmetTarihAlani : public QWidget {
    Q_OBJECT
public:
    explicit ZimmetTarihAlani(std::function<QCoro::Task<std::optional<QDate>>(QDate, QDate, QDate)> tarih,
                              QWidget *ust = nullptr);
    const std::optional<QDate> &tarih() const { return tarih_; }
    void tarihAyarla(std::optional<QDate> gun);
    QLabel *metin() const { return metin_; }
    QWidget *temizle() const { return temizle_; }
    void sorularAyarla(std::function<QCoro::Task<std::optional<QDate>>(QDate, QDate, QDate)> tarih) {
        sor_ = std::move(tarih);
    }
    QCoro::Task<> sec();

private:
    std::function<QCoro::Task<std::optional<QDate>>(QDate, QDate, QDate)> sor_;
    std::optional<QDate> tarih_;
    QLabel *metin_;
    QWidget *temizle_;
};

// The words of the question a changed body asks while the earlier write is uncertain, and of the
// note when the earlier one could not be read back.
struct ZimmetDegisiklikMetni {
    QString soru, baslik, dugme, okunamadi, gonderilmedi;
};

// The new-assignment dialog's body (public for tests). "Zimmetle" is a warehouse write flow under
// the pending key "zimmet": an open outcome is read back from the newest records, and until it is
// settled the band offers only "Kaydedilmiş" or the same hand-out again under the same id; an
// edited input is read back first and asked about. A body opened later takes up what a crash
// left and settles it.
class YeniZimmetGovdesi : public QWidget {
    Q_OBJECT
public:
    YeniZimmetGovdesi(Kapsayici &oturum, QList<IdAd> depolar, QList<Personel> personeller,
                      ZimmetPencereSorulari sorular = {}, QWidget *ust = nullptr);
    ~YeniZimmetGovdesi() override;
    void sorularAyarla(ZimmetPencereSorulari sorular);
    // The window's editor state, which a write and its read-back keep busy; until then (a body
    // alone) one of its own.
    void durumAyarla(DpxFormDurumu &durum);
    bool mesgul() const;

    DpxOtomatik<DepoKarti> *urunAlani() const { return urun_; }
    QLabel *seciliSatiri() const { return secili_; }
    DpxGirdi *miktarAlani() const { return miktar_; }
    DpxSecici<qint64> *depoSecici() const { return depo_; }
    DpxSecici<qint64> *kisiSecici() const { return kisi_; }
    DpxGirdi *kisiAdiAlani() const { return kisiAdi_; }
    DpxGirdi *teslimEdenAlani() const { return teslimEden_; }
    ZimmetTarihAlani *tarihAlani() const { return tarih_; }
    DpxGirdi *notAlani() const { return not_; }
    const std::optional<DepoKarti> &urun() const { return urunSecimi_; }
    using Akis = DepoYazmaAkisi<ZimmetVerSonucu>;
    static inline const QString kAnahtar = QStringLiteral("zimmet");
    Akis &akis() const { return *akis_; }
    DepoBelirsizBandi *belirsizBandi() const { return bant_; }
    bool belirsiz() const { return akis_->asama() == YazmaAsamasi::belirsiz; }

    void urunSec(const DepoKarti &kart);
    void depoSec(std::optional<qint64> id);
    void kisiSec(std::optional<qint64> userId);
    QCoro::Task<> kaydet();
    QCoro::Task<> kaydedildiSay();
    QCoro::Task<> yenidenGonder();
    // Anything typed or chosen differs from what the dialog opened with.
    bool kirli() const { return degerler() != acilis_; }

protected:
    void showEvent(QShowEvent *olay) override;

private:
    // The uncertain band's answers, written once for the three bodies.
    template <class G> friend QCoro::Task<> zimmetKaydedildiSay(G *govde);
    template <class G> friend QCoro::Task<> zimmetYenidenGonder(G *govde);
    template <class T, class G>
    friend QCoro::Task<bool> zimmetYaz(G *govde, std::function<QCoro::Task<std::optional<T>>()> yazma);
    template <class G>
    friend QCoro::Task<bool>
    zimmetDegisikGitsinMi(G *govde, ZimmetDegisiklikMetni metin,
                          std::function<void(const QString &, const QString &)> hata);
    template <class G>
    friend void zimmetAdimBitti(G *govde, const QString &hataMetni, const std::function<void()> &basarili);
    void seciliYenile();
    QStringList degerler() const;
    void bantYenile();
    QCoro::Task<> bekleyeniAl();
    // After each step of the flow: done (closes, or tells of the earlier one), open (the band),
    // refused (the error).
    void adimBitti();

    Kapsayici &oturum_;
    QList<IdAd> depolar_;
    ZimmetPencereSorulari sorular_;
    DpxOtomatik<DepoKarti> *urun_;
    std::optional<DepoKarti> urunSecimi_;
    QLabel *secili_;
    DpxGirdi *miktar_;
    DpxSecici<qint64> *depo_;
    std::optional<qint64> depoId_;
    DpxSecici<qint64> *kisi_;
    std::optional<qint64> userId_;
    DpxGirdi *kisiAdi_;
    QWidget *kisiAdiYeri_;
    DpxGirdi *teslimEden_;
    ZimmetTarihAlani *tarih_;
    DpxGirdi *not_;
    QPointer<DpxFormDurumu> durum_;
    QMetaObject::Connection mesgulBagi_;
    bool odaklandi_ = false;
    Akis *akis_ = nullptr;
    DepoBelirsizBandi *bant_ = nullptr;
    bool geriYuklendi_ = false;
    QStringList acilis_;
};

// The single return's body (public for tests). The return puts the stock back, so it goes on the
// warehouse's flow with its pending record ("zimmet-iade:<record id>"): an open outcome is read
// back from the record's state, and then only counted stored or sent again unchanged.
class IadeAlGovdesi : public QWidget {
    Q_OBJECT
public:
    IadeAlGovdesi(Kapsayici &oturum, QList<IdAd> depolar, ZimmetSatiri satir,
                  ZimmetPencereSorulari sorular = {}, QWidget *ust = nullptr);
    ~IadeAlGovdesi() override;
    void sorularAyarla(ZimmetPencereSorulari sorular) { sorular_ = std::move(sorular); }
    // The window's editor state, which a write and its read-back keep busy; until then (a body
    // alone) one of its own.
    void durumAyarla(DpxFormDurumu &durum);
    bool mesgul() const;
    std::optional<qint64> depo() const { return depoId_; }
    DpxSecici<qint64> *depoSecici() const { return depo_; }
    DpxGirdi *notAlani() const { return not_; }
    using Akis = DepoYazmaAkisi<QString>;
    static QString anahtar(qint64 zimmetId);
    Akis &akis() const { return *akis_; }
    DepoBelirsizBandi *belirsizBandi() const { return bant_; }
    bool belirsiz() const { return akis_->asama() == YazmaAsamasi::belirsiz; }
    QCoro::Task<> kaydet();
    QCoro::Task<> kaydedildiSay();
    QCoro::Task<> yenidenGonder();
    // Another depot or a note against what the dialog opened with.
    bool kirli() const { return degerler() != acilis_; }

private:
    // The uncertain band's answers, written once for the three bodies.
    template <class G> friend QCoro::Task<> zimmetKaydedildiSay(G *govde);
    template <class G> friend QCoro::Task<> zimmetYenidenGonder(G *govde);
    template <class T, class G>
    friend QCoro::Task<bool> zimmetYaz(G *govde, std::function<QCoro::Task<std::optional<T>>()> yazma);
    template <class G>
    friend QCoro::Task<bool>
    zimmetDegisikGitsinMi(G *govde, ZimmetDegisiklikMetni metin,
                          std::function<void(const QString &, const QString &)> hata);
    template <class G>
    friend void zimmetAdimBitti(G *govde, const QString &hataMetni, const std::function<void()> &basarili);
    QStringList degerler() const;
    void bantYenile();
    QCoro::Task<> bekleyeniAl();
    void adimBitti();

    Kapsayici &oturum_;
    ZimmetSatiri satir_;
    ZimmetPencereSorulari sorular_;
    std::optional<qint64> depoId_;
    DpxSecici<qint64> *depo_;
    DpxGirdi *not_;
    QPointer<DpxFormDurumu> durum_;
    QMetaObject::Connection mesgulBagi_;
    Akis *akis_ = nullptr;
    DepoBelirsizBandi *bant_ = nullptr;
    bool geriYuklendi_ = false;
    QStringList acilis_;
};

// The return-by-barcode dialog (public for tests).
class IadeBarkodGovdesi : public QWidget {
    Q_OBJECT
public:
    IadeBarkodGovdesi(Kapsayici &oturum, ZimmetPencereSorulari sorular = {}, QWidget *ust = nullptr);
    ~IadeBarkodGovdesi() override;
    void sorularAyarla(ZimmetPencereSorulari sorular) { sorular_ = std::move(sorular); }

    DpxGirdi *kodAlani() const { return kod_; }
    QLabel *mesaj() const { return mesaj_; }
    QLabel *urunSatiri() const { return urun_; }
    QList<DpxDugme *> iadeDugmeleri() const { return iadeDugmeleri_; }
    QList<QWidget *> kartlar() const { return kartlar_; }
    QWidget *kapatDugmesi() const { return kapat_; }
    bool iadeVar() const { return iadeVar_; }
    bool mesgul() const { return mesgul_; }
    const std::optional<ZimmetAramaSonucu> &sonuc() const { return sonuc_; }

    QCoro::Task<> oku();
    // A record's return, on the same flow and pending record as the single return's dialog: one
    // at a time; while one is open only it is settled ("Kaydedilmiş", the same send again).
    QCoro::Task<> iade(AktifZimmet zimmet);
    QCoro::Task<> kaydedildiSay();
    QCoro::Task<> yenidenGonder();
    void kapat();

    bool belirsiz() const;
    // The record whose return is open, if any.
    std::optional<qint64> acikZimmet() const;
    IadeAlGovdesi::Akis *akis() const { return akis_; }
    DepoBelirsizBandi *belirsizBandi() const { return bant_; }
    // The pause before a return's automatic resend, for every return this dialog sends (tests).
    void beklemeAyarla(YazmaAkisiTemeli::Bekleme bekleme) { bekleme_ = std::move(bekleme); }

private:
    // The uncertain band's answers, written once for the three bodies.
    template <class G> friend QCoro::Task<> zimmetKaydedildiSay(G *govde);
    void yenile();
    void bantYenile();
    IadeAlGovdesi::Akis *akisKur(const AktifZimmet &z);
    // A return left open for one of the shown records (an earlier dialog, an earlier run).
    QCoro::Task<> bekleyeniAl();
    void adimBitti();

    Kapsayici &oturum_;
    ZimmetPencereSorulari sorular_;
    DpxGirdi *kod_;
    DpxDugme *sorgula_;
    QWidget *donen_;
    QLabel *mesaj_;
    QLabel *urun_;
    QVBoxLayout *liste_;
    QList<QWidget *> kartlar_;
    QList<DpxDugme *> iadeDugmeleri_;
    QWidget *kapat_;
    std::optional<ZimmetAramaSonucu> sonuc_;
    bool mesgul_ = false;
    bool iadeVar_ = false;
    DepoBelirsizBandi *bant_ = nullptr;
    QPointer<IadeAlGovdesi::Akis> akis_;
    std::optional<AktifZimmet> acik_;
    bool geriYuklendi_ = false;
    YazmaAkisiTemeli::Bekleme bekleme_;
};

} // namespace tarvix
