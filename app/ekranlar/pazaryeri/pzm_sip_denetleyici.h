#pragma once

// The logic of a channel's orders tab, without a window: a list in the paged list's load-more
// mode (the query and the search pause, the numbered first-page loads of which the newest wins,
// pages of 100 appended on demand, the rows kept under a silent reload), with the selection, the
// keyboard cursor with its pause before the order opens, the open order, the chosen columns and
// view from the column file, the narrow flag and the keys.

#include "app/ekranlar/ortak/sayfali_liste_daha.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_izinler.h"
#include "app/ekranlar/pazaryeri/pzm_siparis.h"
#include "app/ekranlar/pazaryeri/pzm_siparis_sorgusu.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace tarvix {

class Kapsayici;
class PzmSutunDeposu;

// What a test fixes: the day and clock, the wait between read retries, the column store.
struct PzmSiparislerAyari {
    std::function<QDate()> bugun = [] {
        return QDate::currentDate();
    };
    std::function<QDateTime()> simdi = [] {
        return QDateTime::currentDateTime();
    };
    PzmBekleme bekle = pzmTekrarBekle;
    std::shared_ptr<PzmSutunDeposu> depo{}; // the application's store when empty
};

using PzmSiparisListeTemeli = SayfaliListe<PzmSiparisSorgusu, PzmSiparisListesi, SayfaliListeModu::dahaYukle>;

class PzmSiparislerDenetleyici : public PzmSiparisListeTemeli {
    Q_OBJECT
public:
    static constexpr int kDarSinir = 1180; // logical pixels; below it the open order replaces the list
    static constexpr int kAramaBeklemesi = 400;
    static constexpr int kImlecBeklemesi = 250;
    static constexpr int kSondanTetik = 5; // the cursor within the last five rows loads the next page

    // Where the keyboard focus is when a key arrives.
    enum class Odak { kok, liste, metin, detay, diger };
    // What the view should focus after a key.
    enum class OdakIstegi { ara, liste, detay };

    using Ayar = PzmSiparislerAyari;

    PzmSiparislerDenetleyici(Kapsayici &oturum, QString kanal, PzmIzinler izinler, PzmSiparisSorgusu sorgu,
                             QString acilacak, Ayar ayar = {}, QObject *ust = nullptr);
    ~PzmSiparislerDenetleyici() override;

    // Reads the stored columns and view and loads the first page.
    void baslat();

    const QString &kanal() const { return kanal_; }
    const QString &aramaMetni() const { return ara_; }
    const QList<PzmSiparisSatiri> &satirlar() const;
    qint64 sayfa() const { return sonSayfa() ? sonSayfa()->sayfa : 0; }
    qint64 toplam() const { return sonSayfa() ? sonSayfa()->toplam : 0; }
    const QList<QString> &kirpilanKanallar() const;
    // The last first-page load's failure, also while the rows of an earlier one stay.
    std::exception_ptr hata() const { return yuklemeHatasi(); }
    // The rights in force: the last reply's block when it had one, else the hub's.
    const PzmIzinler &iz() const { return izinOverride_ ? *izinOverride_ : izinler_; }
    bool karGor() const { return iz().karGor; }
    const QList<QString> &secim() const { return secim_; }
    bool seciliMi(const QString &no) const { return secimKumesi_.contains(no); }
    QList<PzmSiparisSatiri> seciliSatirlar() const;
    const PzmSiparisSatiri *satir(const QString &no) const;
    int satirSirasi(const QString &no) const;
    const std::optional<QString> &acik() const { return acik_; }
    int imlec() const { return imlec_; }
    const QStringList &sutunlar() const { return sutunlar_; }
    const QString &gorunum() const { return gorunum_; }
    bool dar() const { return dar_; }
    QDate bugun() const { return ayar_.bugun(); }
    QDateTime simdi() const { return ayar_.simdi(); }

    // First page (yukle; a silent one keeps the rows on screen while it loads) and dahaYukle are
    // the list's.
    void suz(const PzmSiparisSorgusu &yeni);
    // The text cut to 100 code points (returned, so the field can show the cut text); the query
    // follows 400 ms after the last change.
    QString aramaDegisti(const QString &metin);
    void imlecTasi(int adim);
    void ac(const QString &no);
    void kapat();
    void secimDegis(const QString &no);
    void tumunuSec(bool hepsi);
    void gorunumDegis(const QString &gorunum);
    void sutunlarDegisti(const QStringList &sutunlar);
    void genislikAyarla(int genislik);
    void ozelTarih(const QDate &bas, const QDate &bit);
    // A month of the summary ("YYYY-MM"): the whole month as a custom range.
    void ayDegisti(const QString &ay);
    void suzgecleriTemizle();
    // A key of the tab; true when handled. tekrar: an auto-repeat.
    bool tus(int tus, Qt::KeyboardModifiers mod, Odak odak, bool tekrar = false);
    // Whether tus would act on the key, without acting: the tab claims such a key before a
    // shortcut of the shell (Esc closes the side panel there) takes it.
    bool tusIstenir(int tus, Qt::KeyboardModifiers mod, Odak odak) const;

Q_SIGNALS:
    // degisti (anything shown changed: rows, loading flags, error, query) is the list's.
    // Only rows were added at the end (a next page) from the index on.
    void satirlarEklendi(int ilk);
    void secimDegisti();
    void imlecDegisti();
    void acikDegisti();
    void gorunumDegisti();
    void aramaMetniDegisti(const QString &metin);
    void odakIste(OdakIstegi yer);
    void bildir(const QString &mesaj, const QString &alt, bool hata);
    void etiketIstendi();

protected:
    void sorguDegisti() override;
    void ilkSayfaGeldi() override;
    void satirlarEkledi(int ilk) override;
    void yuklenemedi(std::exception_ptr hata, bool daha, bool satirVar) override;
    qsizetype satirSayisi(const PzmSiparisListesi &p) const override { return p.satirlar.size(); }
    QList<qint64> kimlikler(const PzmSiparisListesi &) const override { return {}; }
    int sayfaNo(const PzmSiparisListesi &p) const override { return int(p.sayfa); }
    bool dahaVarMi(const PzmSiparisListesi &p) const override { return p.dahaVar; }
    // A next page adds only the orders not shown yet and brings its figures; the cut channels and
    // the rights stay the first page's.
    void ekle(PzmSiparisListesi &gosterilen, PzmSiparisListesi &&yeni) const override;

private:
    QCoro::Task<PzmSiparisListesi> _oku(PzmSiparisSorgusu sorgu, int sayfa) const;
    void _imlecAyarla(int i);

    Kapsayici &oturum_;
    QString kanal_;
    PzmIzinler izinler_;
    Ayar ayar_;
    QString ara_;
    QSet<QString> satirNolari_;
    std::optional<PzmIzinler> izinOverride_;
    QList<QString> secim_;
    QSet<QString> secimKumesi_;
    std::optional<QString> acik_;
    int imlec_ = -1;
    QStringList sutunlar_;
    QString gorunum_ = QStringLiteral("web");
    bool dar_ = false;
    QTimer imlecZamani_;
};

} // namespace tarvix
