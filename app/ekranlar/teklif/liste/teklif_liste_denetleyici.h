#pragma once

// The quote list without a window: the paged list of the frame over the session's cached pages,
// the rights of the page shown, the row selection by index with the row keys (arrows, Enter,
// Delete), the rows whose write runs (each row its own: overlapping writes on two rows each keep
// their own spinner until their own answer), the revision chain shown beside, the status change
// and every row action. Dialogs, toasts and navigation go through TeklifListeSorulari, which the
// screen gives and tests record.

#include "app/ekranlar/ortak/sayfali_liste.h"
#include "app/ekranlar/teklif/liste/teklif_liste.h"
#include "app/ekranlar/teklif/liste/teklif_sorgusu.h"
#include "app/ekranlar/teklif/liste/tkl_olusturma_akislari.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/ikon.h"

#include <QDate>
#include <QElapsedTimer>
#include <QSet>

#include <optional>

namespace tarvix {

class Kapsayici;

// What the list asks of its window.
class TeklifListeSorulari {
public:
    virtual ~TeklifListeSorulari() = default;
    virtual QCoro::Task<bool> onay(QString baslik, QString onayEtiketi, DpxOnayAyari ayar) = 0;
    // The optional note of a status change: the trimmed note (maybe empty), none for "Vazgeç".
    virtual QCoro::Task<std::optional<QString>> durumNotu(QString eski, QString yeni) = 0;
    // The internal note edited: the trimmed text, none for "Vazgeç".
    virtual QCoro::Task<std::optional<QString>> icNot(QString mevcut, QString baslik) = 0;
    virtual QCoro::Task<> hata(QString baslik, QString metin) = 0;
    virtual void bildirim(QString mesaj, QString alt) = 0;
    // A route of the program (ekranaGit), a web-panel path (siteyiAc), an in-app link
    // (tklBaglantiAc), the new-quote wizard.
    virtual void git(QString rota) = 0;
    virtual void web(QString yol) = 0;
    virtual void baglanti(QString yol) = 0;
    virtual void yeni() = 0;
    // The row's PDF in the PDF box.
    virtual void pdf(const TeklifSatiri &satir) = 0;
};

// One entry of a row's action menu.
struct TklEylemOgesi {
    QString anahtar;
    Ikon simge;
    QString etiket;
    bool acik = true;
    bool tehlike = false;
    bool ayracOnce = false;
    bool operator==(const TklEylemOgesi &o) const {
        return anahtar == o.anahtar && etiket == o.etiket && acik == o.acik && tehlike == o.tehlike;
    }
};

class TeklifListeDenetleyici : public SayfaliListe<TeklifSorgusu, TeklifListe> {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kAramaBeklemesi{350};
    static constexpr qint64 kCiftTik = 400;

    TeklifListeDenetleyici(Kapsayici &oturum, TeklifSorgusu sorgu, TeklifListeSorulari *sorular,
                           QObject *ust = nullptr);

    // The session's rights, with those of the page shown where it carries them.
    TeklifIzinleri izinler() const;

    // The rows of the page shown, the selected row's index (-1 for none) and row.
    const QList<TeklifSatiri> &satirlar() const;
    int seciliIndeks() const;
    const TeklifSatiri *seciliSatir() const;
    void indeksSec(int indeks);
    // One row down (+1) or up (-1), clamped; with none selected the first or the last.
    void secimTasi(int adim);
    // A click on a row: it is selected, and a second click on it within 400 ms opens it.
    void tiklandi(int indeks, qint64 simdiMs);
    // The row keys while the list itself has the focus: true when the key was taken.
    bool satirTusu(int tus, Qt::KeyboardModifiers degistiriciler);

    bool satirMesgul(qint64 id) const { return mesgul_.contains(id); }
    const QSet<qint64> &mesgulSatirlar() const { return mesgul_; }
    const std::optional<TeklifSatiri> &zincir() const { return zincir_; }
    void zinciriKapat();

    // The query's changes the screen makes.
    void turSec(const QString &tur);
    void durumSec(const QString &kod);
    void boyutSec(int boyut);
    void temizle();
    // The query Temizle goes to: the defaults of the same type, with the page size.
    static TeklifSorgusu temizSorgu(const TeklifSorgusu &s);
    // F5 and the retry buttons: every quote read again.
    void tazele() override;

    void ac(const TeklifSatiri &satir);
    void yeni();
    QCoro::Task<> eylem(TeklifSatiri satir, QString anahtar);
    QCoro::Task<> durum(TeklifSatiri satir, TeklifDurumSecenegi secenek);

    // The row's menu, by its trash and lock flags, its type and the rights.
    static QList<TklEylemOgesi> menu(const TeklifSatiri &satir, const TeklifIzinleri &izinler);
    // The menu has an entry: what a row's cell asks without making the menu.
    static bool menuVar(const TeklifSatiri &satir, const TeklifIzinleri &izinler);
    // The statuses the row's badge offers: none in the trash or without the edit right;
    // approval only with that right.
    static QList<TeklifDurumSecenegi> durumSecenekleri(const TeklifSatiri &satir,
                                                       const TeklifIzinleri &izinler);
    // The badge offers a status, without making the list.
    static bool durumDegisebilir(const TeklifSatiri &satir, const TeklifIzinleri &izinler);
    // A quote (never a contract) whose validity date lies before today: red from the day after.
    static bool suresiGecti(const TeklifSatiri &satir, const QDate &bugun);

protected:
    QString aramaMetniOku(const TeklifSorgusu &s) const override { return s.q; }
    TeklifSorgusu aramayla(const TeklifSorgusu &s, const QString &metin) const override;
    TeklifSorgusu sayfayla(const TeklifSorgusu &s, int sayfa) const override;
    qsizetype satirSayisi(const TeklifListe &p) const override { return p.satirlar.size(); }
    QList<qint64> kimlikler(const TeklifListe &p) const override;
    DpxSayfaHesabi hesapla(const TeklifListe &p) const override;

private:
    void mesgulAyarla(qint64 id, bool mesgul);
    QCoro::Task<> eylemYap(TeklifSatiri satir, std::function<QCoro::Task<QString>()> yap);
    // Asks first; yap goes through eylemYap once the user agreed.
    QCoro::Task<> onayliEylem(TeklifSatiri satir, QString baslik, QString dugme, DpxOnayAyari ayar,
                              std::function<QCoro::Task<QString>()> yap);
    QCoro::Task<> anahtarliOlustur(TeklifSatiri satir, TklOlusturmaAkislari::Tur tur);

    Kapsayici &oturum_;
    TeklifListeSorulari *sorular_;
    QSet<qint64> mesgul_;
    std::optional<TeklifSatiri> zincir_;
    qint64 sonTikId_ = 0;
    qint64 sonTikMs_ = -1;
};

} // namespace tarvix
