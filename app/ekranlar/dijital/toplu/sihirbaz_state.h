#pragma once

// The bulk AI wizard's state without a window: the plan (days, accounts per day, products and
// settings, the prefill with its corrections, the step blockers) and the run (jobs, one request at
// a time, the stop rules, the day log). The dialog (dijital_toplu_ai_sihirbazi.cpp) is thin over
// it; tests drive it with their own clock, search pause and confirmation.

#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_ajans_kayitlari.h"
#include "app/ekranlar/dijital/dj_icerik_kayitlari.h"
#include "app/ekranlar/dijital/dj_toplu_on_doldurma.h"
#include "app/ekranlar/ortak/sayfali_liste_daha.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QRandomGenerator;

namespace tarvix {

class BekleyenYazmalar;
struct DjTopluUretim;
template <class T, class E> class YazmaAkisi;

namespace dijital_toplu {

// What the state asks of the world; tests give their own. Every hook has a default except the
// dialog's (onay, bildirim, hataKutusu), which do nothing without one.
struct Kancalar {
    // Local time now.
    std::function<QDateTime()> simdi;
    // The agency right "create": true or false once the rights are read (a failed read is
    // false), none while they load.
    std::function<std::optional<bool>()> olusturmaYetkisi;
    // Finishes once the rights are read; the right then (a failed read: false).
    std::function<QCoro::Task<bool>()> yetkiyiBekle;
    // The run's confirmation for that many posts.
    std::function<QCoro::Task<bool>(int icerik)> onay;
    // An error toast (title, optional second line).
    std::function<void(QString baslik, QString alt)> bildirim;
    // The modal error box (title, text).
    std::function<QCoro::Task<>(QString baslik, QString metin)> hataKutusu;
    // After a run: the calendar and the overviews read again.
    std::function<void()> takvimiTazele;
    // A fresh generator per run (fixed seeds in tests).
    std::function<std::unique_ptr<QRandomGenerator>()> rastgele;
};

enum class IsDurumu { bekliyor, uretiliyor, tamam, gorselsiz, hata, atlandi };

// One post to generate.
struct Is {
    QString tarih{}; // day key
    QString saat{};  // HH:mm
    DjHesap hesap{};
    DjUrun urun{};
    IsDurumu durum = IsDurumu::bekliyor;
    QString mesaj{};
    QString kapak{};
    QString caption{};
    qint64 gonderiId = 0;
    // The request's outcome is not known (the post may exist): it may be tried again under its
    // id or dropped.
    bool acik = false;

    QString etiket() const;
    bool uretildi() const { return durum == IsDurumu::tamam || durum == IsDurumu::gorselsiz; }
    bool bitti() const { return durum != IsDurumu::bekliyor && durum != IsDurumu::uretiliyor; }
};

struct GunlukSatiri {
    QDateTime zaman;
    QString metin;
    bool hata = false;
};

// "Pzt 05.01"; a key that is no date unchanged.
QString gunEtiketi(const QString &gun);
// "@" + the user name, else the shown name.
QString hesapAdi(const DjHesap &hesap);
// A day key as dd.MM.yyyy; a text that is no date unchanged.
QString tarihTr(const QString &gun);
// A trimmed "H:mm" or "HH:mm" with hour ≤ 23 and minute < 60, as HH:mm; none otherwise.
std::optional<QString> saatOku(const QString &metin);
// The 48 whole and half hours, plus saat when it is none of them, sorted as text.
QStringList saatListesi(const QString &saat);
// count products dealt over the jobs: each product once per pass in a fresh order, two
// neighbours alike only when one product was chosen.
QList<DjUrun> urunDagit(int adet, const QList<DjUrun> &urunler, QRandomGenerator &rastgele);

// Its list is the product search (the whole list of a search text in one read): the newest search
// winning and the products shown staying while the next one runs are the list base's; the fields
// below show them to the steps, and so is the 320 ms pause after typing (tests end it by hand with
// aramayiHemenUygula).
class SihirbazState : public SayfaliListe<QString, QList<DjUrun>, SayfaliListeModu::tumu> {
    Q_OBJECT
public:
    using UrunAramasi = SayfaliListe<QString, QList<DjUrun>, SayfaliListeModu::tumu>;
    using Akis = YazmaAkisi<DjTopluUretim, DjHata>;
    // The pending file's keys of the jobs.
    static inline const QString kAnahtarOneki = QStringLiteral("toplu_ai:");

    SihirbazState(DijitalIstemci istemci, std::shared_ptr<BekleyenYazmalar> bekleyen, Kancalar kancalar,
                  QObject *ust = nullptr);
    ~SihirbazState() override;

    // Works out the month (the month text, the prefill) and starts the accounts load; the first
    // product search is the dialog's after its first frame (aramaBaslat).
    void baslangic(const QString &ayMetni, const std::optional<DjTopluOnDoldurma> &onDoldurma);
    void aramaBaslat() { urunAra(QString()); }
    // The dialog closed: answers that come later are dropped, the search pause is cancelled.
    void kapat();
    bool kapali() const { return kapali_; }

    // --- plan ---
    int adim = 0;
    QDate ay;
    QStringList gunler; // in the order chosen
    QMap<QString, QList<qint64>> matris;
    QStringList notlar;
    std::optional<QList<DjHesap>> hesaplar;
    std::exception_ptr hesapHatasi;
    qint64 onDolguHesap = 0;
    int aramaNo = 0; // product searches sent
    bool araniyor = false;
    std::exception_ptr aramaHatasi;
    QList<DjUrun> sonuclar;
    QList<DjUrun> seciliUrunler; // in the order chosen, one per id
    QString icerikTuru = QStringLiteral("post");
    QString saat = QStringLiteral("10:00");
    QString tone = QStringLiteral("profesyonel");
    QString purpose = QStringLiteral("tanitim");
    QString language = QStringLiteral("tr");
    QString aspectRatio = QStringLiteral("square");
    bool gorselUret = true;
    bool includeHashtags = true;

    QDate bugun() const { return simdi().date(); }
    QDateTime simdi() const;
    QDate buAy() const;

    void hesaplariYukle();
    void hesaplariYeniden();
    void hesapOnDoldur();
    qint64 varsayilanHesap() const;
    void matrisiTamamla();
    int icerikSayisi() const;
    QStringList siraliGunler() const;
    std::optional<QDate> onDoldur(const DjTopluOnDoldurma &d, const QDateTime &simdi);
    QDateTime zaman(const QDate &gun) const;
    bool gunSecilebilir(const QDate &gun) const;
    void saatDegisti(const QString &yeni);
    QStringList saatSecenekleri() const { return saatListesi(saat); }
    void gunDegistir(const QDate &gun);
    void hizliSec(const QString &tur);
    void ayaGit(int fark); // within this month … twelve months ahead
    bool oncekiAyVar() const;
    bool sonrakiAyVar() const;
    void araDegisti(const QString &metin);
    void urunAra(QString metin);
    void urunDegistir(const DjUrun &u);
    bool seciliMi(qint64 id) const;
    // All chosen days hold the account / some do.
    bool hesapHepsinde(qint64 id) const;
    bool hesapBazisinda(qint64 id) const;
    void hesapHepsineUygula(qint64 id);
    void hesapGunDegistir(const QString &gun, qint64 id);
    std::optional<QString> engel(int adim) const;
    std::optional<QString> ileriEngeli() const { return engel(adim); }
    bool git(int hedef);
    bool planlandi() const; // something was chosen and no run started

    // --- run ---
    QList<Is> isler;
    int aktifIs = -1;
    bool calisiyor = false;
    bool durdurIstendi = false;
    bool bittiMi = false;
    QString durmaNedeni;
    QList<GunlukSatiri> gunluk;

    QList<Is> isleriKur();
    Json isGovdesi(const Is &is) const;
    void gunlukEkle(const QString &metin, bool hata = false);
    QCoro::Task<> baslat();
    void durdur();
    int uretilen() const;
    // The first produced job's month, yyyy-MM; none without one (also while running).
    std::optional<QString> kapanisAyi() const;
    // The job's write flow (none before it went).
    Akis *akis(int i) const;
    QString kimlik(int i) const;
    // An open job: the same body again under its id / dropped (the user checked the calendar).
    QCoro::Task<> tekrarDene(int i);
    QCoro::Task<> birak(int i);

Q_SIGNALS:
    // Anything shown changed: degisti (the list base's).
    void isDegisti(int i);

protected:
    QString aramaMetniOku(const QString &q) const override { return q; }
    // The pause's text searches as a typed one does (a single character reads nothing).
    void aramaUygula(const QString &metin) override { urunAra(metin); }
    qsizetype satirSayisi(const QList<DjUrun> &l) const override { return l.size(); }
    void ilkSayfaGeldi() override;

private:
    static QCoro::Task<> hesaplariYukleIc(QPointer<SihirbazState> ben, DijitalIstemci istemci);
    static QCoro::Task<QList<DjUrun>> urunleriOku(DijitalIstemci istemci, QString metin);
    // The search's flags follow the list.
    void aramayiAynala();
    QCoro::Task<> uret();
    // A job's answer or failure onto the job and the log; the error when it failed.
    std::optional<DjHata> sonucuIsle(int i);
    QCoro::Task<> acikIsleriSonuclandir();
    Akis *akisKur(int i);
    void yenile(int i);

    DijitalIstemci istemci_;
    std::shared_ptr<BekleyenYazmalar> bekleyen_;
    Kancalar k_;
    bool kapali_ = false;
    bool onDoldurmaVar_ = false;
    QList<QPointer<Akis>> akislar_;
    QStringList kimlikler_;
};

// The post a job of that body made, read back from its month's calendar (an AI post of that
// account at that time, of that product when the server says which); none when it shows none.
QCoro::Task<std::optional<DjTopluUretim>> isiTakvimdeOku(DijitalIstemci istemci, Json govde);

} // namespace dijital_toplu

} // namespace tarvix
