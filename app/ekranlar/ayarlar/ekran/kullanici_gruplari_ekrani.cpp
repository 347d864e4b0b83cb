/*
 * Draws the user groups as rows of a card and runs the actions on them: opening the group window
 * and deleting a group. The list comes from a watched provider: its change signal reaches
 * izleyiciDegisti, which keeps the newest list and calls ciz to rebuild the card. Rows being read
 * or deleted are marked in mesguller_, whose own signal also redraws. After a saved window the
 * providers are told to reload, and the new list returns through the same watch. Without the right
 * to manage users the constructor stops before the card and the watch are set up.
 */
#include "app/ekranlar/ayarlar/ekran/kullanici_gruplari_ekrani.h"

#include "app/ekranlar/ortak/satir_eylemi.h"

#include "app/core/tema.h"
#include "app/ekranlar/ayarlar/ekran/ayarlar_ortak.h"
#include "app/ekranlar/ayarlar/ekran/grup_penceresi.h"
#include "app/ekranlar/ayarlar/veri/ayar_hata.h"
#include "app/ekranlar/ayarlar/veri/ayarlar_istemci.h"
#include "app/ekranlar/ortak/modul_sekmesi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_liste_ekrani.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_tablo.h"

#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kGruplar{0xf505};
constexpr Ikon kKilit{0xf023};
constexpr Ikon kCop{0xf1f8};
constexpr Ikon kKalem{0xf304};

// The confirmation used until onayAyarla puts another in its place. The arguments are taken by
// value, so they stay alive in the coroutine while the dialog is open.
QCoro::Task<bool> kitOnayi(QWidget *baglam, QString baslik, QString dugme, DpxOnayAyari ayar) {
    const bool tamam = co_await dpxOnay(baglam, std::move(baslik), std::move(dugme), std::move(ayar));
    co_return tamam;
}

} // namespace

// yetkili_ is decided once here, so a right that changes later has no effect on a page already
// built.
KullaniciGruplariEkrani::KullaniciGruplariEkrani(Kapsayici &oturum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), yetkili_(kullaniciYonetebilir(oturum)), onay_(kitOnayi) {
    setObjectName(QStringLiteral("KullaniciGruplariEkrani"));
    // A row whose group is being read or deleted shows its progress and offers nothing meanwhile.
    mesguller_ = new SatirMesgulleri(this);
    connect(mesguller_, &SatirMesgulleri::degisti, this, [this] { ciz(); });
    auto *kok = dpxDikeyDuzen(this);
    liste_ = new DpxListeEkrani(this);
    kok->addWidget(liste_);
    QList<QWidget *> eylemler;
    if (yetkili_) {
        // Made only with the right. pencere uses the button without a null test and relies on its
        // own check of yetkili_ for that.
        yeniDugme_ = new DpxDugme(
            {.etiket = QStringLiteral("Yeni Grup"), .simge = Ikon{0xf067}, .birincil = true, .eylem = [this] {
                 pencere(std::nullopt);
             }});
        yeniDugme_->setObjectName(QStringLiteral("gruplar-yeni"));
        eylemler << yeniDugme_;
    }
    yenile_ = kullaniciSayfasiKur(liste_, oturum, yetkili_,
                                  {.simge = kGruplar,
                                   .baslik = QStringLiteral("Kullanıcı Grupları"),
                                   .altBaslik = QStringLiteral("Gruplar yetki şablonudur: kullanıcı, "
                                                               "grubunun yetkilerini alır."),
                                   .anahtar = QStringLiteral("gruplar")},
                                  eylemler, [this] { tazele(); });
    // From here on kart_ and the watch are needed. Without the right sonListe_ stays empty, which
    // stops sil, while tazele and pencere test yetkili_.
    if (!yetkili_)
        return;
    kart_ = new DpxListeKarti(
        {DpxSutun::esnek(QStringLiteral("Grup adı"), 3), DpxSutun::esnek(QStringLiteral("Açıklama"), 4),
         DpxSutun::sabit(QStringLiteral("Kullanıcı"), 110, true), DpxSutun::sabit(QString(), 96, true)},
        820);
    liste_->kartKoy(kart_);
    izleme_ = ayGruplarProvider(oturum).izle(0);
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &KullaniciGruplariEkrani::izleyiciDegisti);
    // Called once by hand, because the provider may already hold a list or be loading, and the
    // signal tells only of later changes.
    izleyiciDegisti();
}

KullaniciGruplariEkrani::~KullaniciGruplariEkrani() = default;

void KullaniciGruplariEkrani::izleyiciDegisti() {
    const SaglayiciDurumu<QList<AyGrup>> &d = izleme_.durum();
    // A state without a value, as while loading or after an error, leaves the earlier list in
    // place.
    if (d.deger)
        sonListe_ = *d.deger;
    liste_->yenileniyorAyarla(d.yukleniyor && sonListe_);
    // While a read runs the button gets an empty action, so a second press starts nothing; the
    // next state change gives the action back.
    yenile_->setEylem(d.yukleniyor ? std::function<void()>() : [this] { tazele(); });
    ciz();
}

void KullaniciGruplariEkrani::ciz() {
    const SaglayiciDurumu<QList<AyGrup>> &d = izleme_.durum();
    const QColor mavi = DpxRenk(DpxRenk::mavi).koyu();
    DpxListeKarti::Gorunum g;
    g.tekrar = [this] {
        tazele();
    };
    // No list has arrived yet, which differs from a list that arrived with no groups in it; that
    // one is handled below.
    if (!sonListe_) {
        ayIlkOkumaGoster(kart_, kGruplar, QStringLiteral("Kullanıcı Grupları"), d.yukleniyor, d.hata,
                         [this] { tazele(); });
        return;
    }
    // A failed reload keeps the old list without a note.
    kart_->baslikAyarla(kGruplar, mavi, QStringLiteral("Kullanıcı Grupları"),
                        QStringLiteral("%1 grup").arg(sonListe_->size()));
    if (sonListe_->isEmpty()) {
        g.hal = DpxListeKarti::Hal::bos;
        g.bos = {.simge = kGruplar, .baslik = QStringLiteral("Henüz kullanıcı grubu yok.")};
        g.bosAdi = QStringLiteral("grup-bos");
        kart_->ayarla(std::move(g));
        return;
    }
    g.hal = DpxListeKarti::Hal::liste;
    kart_->ayarla(std::move(g));
    const QColor gri(Tema::Palet::gri500);
    QList<DpxSatir> satirlar;
    for (const AyGrup &grup : *sonListe_) {
        DpxHucreSatiri ad{DpxParca::metin(grup.ad, {.agirlik = QFont::Bold})};
        if (grup.sistem) {
            DpxParca pil = DpxParca::pill({.metin = QStringLiteral("Sistem"),
                                           .arka = DpxRenk(DpxRenk::gri).acik(),
                                           .yazi = DpxRenk(DpxRenk::gri).koyu(),
                                           .ikon = kKilit});
            std::get<DpxParca::Pill>(pil.icerik).ipucu =
                QStringLiteral("Sistem grubu: adı değiştirilemez, silinemez.");
            ad << pil;
        }
        DpxHucreSatiri eylemler;
        if (mesguller_->mesgul(grup.id)) {
            eylemler << ayDonenDaire();
        } else {
            // The button keeps its own copy of the group, since grup refers into sonListe_ and the
            // next list replaces that while the button can still be pressed.
            const AyGrup kopya = grup;
            eylemler << DpxParca::dugme({.simge = kKalem,
                                         .eylem = [this, kopya] { pencere(kopya); },
                                         .ipucu = QStringLiteral("Düzenle"),
                                         .ic = QMargins(7, 6, 7, 6)});
        }
        // Only the id goes to the button; sil looks the group up again in the list of that moment.
        if (!mesguller_->mesgul(grup.id) && !grup.sistem) {
            const qint64 id = grup.id;
            eylemler << DpxParca::dugme({.simge = kCop,
                                         .eylem = [this, id] { sil(id); },
                                         .ipucu = QStringLiteral("Sil"),
                                         .renk = DpxRenk(DpxRenk::kirmizi).koyu(),
                                         .ic = QMargins(7, 6, 7, 6)});
        }
        // The cells follow the order of the columns given in the constructor.
        satirlar.append({DpxHucre::satirlar({ad}),
                         grup.aciklama.isEmpty() ? DpxHucre::metin(QStringLiteral("—"), {.renk = gri})
                                                 : DpxHucre::metin(grup.aciklama, {.enFazlaSatir = 2}),
                         DpxHucre::metin(QString::number(grup.kullaniciSayisi), {.agirlik = QFont::Bold}),
                         DpxHucre::satirlar({eylemler})});
    }
    kart_->tablo()->satirlariAyarla(std::move(satirlar));
    liste_->yerlesimiTamamla();
}

void KullaniciGruplariEkrani::tazele() {
    if (yetkili_)
        ayGruplarProvider(oturum_).yenile();
}

// Opens the window after reading what it needs. An existing group is locked by its row's mark, a
// new one by hazirlaniyor_: while group 7 is being read a second call for 7 returns at once, but
// one for 8 goes on.
QCoro::Task<> KullaniciGruplariEkrani::pencere(std::optional<AyGrup> grup) {
    if (!yetkili_ || (grup ? mesguller_->mesgul(grup->id) : hazirlaniyor_))
        co_return;
    // The page can be destroyed during a wait, so the guard is tested after the reads and after
    // the window, before a member is used again.
    QPointer<KullaniciGruplariEkrani> bekci(this);
    if (grup)
        mesguller_->isaretle(QString::number(grup->id), true);
    else
        hazirlaniyor_ = true;
    yeniDugme_->setEnabled(!hazirlaniyor_);
    ciz();
    const AyarlarIstemci &istemci = ayarlarIstemciProvider(oturum_);
    std::optional<QList<AyYetkiModulu>> katalog;
    QSet<qint64> secili;
    std::exception_ptr hata;
    // The error is only stored in the handler, because C++ allows no co_await inside a catch block
    // and the error dialog has to be awaited.
    try {
        QCoro::Task<QList<AyYetkiModulu>> k = istemci.katalog();
        QList<AyYetkiModulu> okunan = co_await k;
        if (grup) {
            QCoro::Task<QSet<qint64>> y = istemci.grupYetkileri(grup->id);
            secili = co_await y;
        }
        // Filled last, after the rights were read too, so that katalog holds a value whenever hata
        // is empty.
        katalog = std::move(okunan);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!bekci)
        co_return;
    // The lock is released on success and failure alike, before the error or the window shows.
    // grup is still whole here; it is moved away only into the window.
    if (grup)
        mesguller_->isaretle(QString::number(grup->id), false);
    else
        hazirlaniyor_ = false;
    yeniDugme_->setEnabled(true);
    ciz();
    if (hata) {
        const QString detay = AyarHata::den(hata).message();
        co_await dpxHata(this, QStringLiteral("Grup açılamadı"), detay);
        co_return;
    }
    const std::optional<QString> mesaj =
        co_await GrupPenceresi::ac(this, oturum_, std::move(grup), std::move(*katalog), std::move(secili));
    // Closing the window without a message leaves the lists as they are and shows no notice.
    if (!bekci || !mesaj)
        co_return;
    ayGruplarProvider(oturum_).yenile();
    aySeceneklerProvider(oturum_).yenile();
    dpxBildirim(this, *mesaj);
}

const QSet<QString> &KullaniciGruplariEkrani::mesgul() const {
    return mesguller_->anahtarlar();
}

// A group with 3 users gives "Bu gruptaki 3 kullanıcı grupsuz kalır."; a count below 1 gives the
// line saying that it has none.
QStringList KullaniciGruplariEkrani::silmeMaddeleri(const AyGrup &g) {
    return {g.kullaniciSayisi < 1
                ? QStringLiteral("Bu grupta kullanıcı yok.")
                : QStringLiteral("Bu gruptaki %1 kullanıcı grupsuz kalır.").arg(g.kullaniciSayisi),
            QStringLiteral("Grubun yetki tanımı silinir; geri alınamaz.")};
}

namespace {

// Turns an exception into the row's answer: success carries the message and kaydedildi, failure
// carries only the error text. It knows nothing of the page, just the client, which must outlive
// the request.
QCoro::Task<SatirYaniti> grupSilGonder(AyarlarIstemci *istemci, qint64 id) {
    SatirYaniti y;
    try {
        QCoro::Task<QString> gorev = istemci->grupSil(id);
        y.mesaj = co_await std::move(gorev);
        y.sonuc = SatirSonucu::kaydedildi;
    } catch (...) {
        y.hata = AyarHata::den(std::current_exception()).message();
    }
    co_return y;
}

} // namespace

QCoro::Task<> KullaniciGruplariEkrani::sil(qint64 id) {
    if (!sonListe_ || mesguller_->mesgul(id))
        co_return;
    std::optional<AyGrup> grup;
    for (const AyGrup &g : *sonListe_)
        if (g.id == id)
            grup = g;
    // Tested here as well as in ciz, because sil is public and can be called without the row's
    // button. An unknown id ends here too.
    if (!grup || grup->sistem)
        co_return;
    QPointer<KullaniciGruplariEkrani> bekci(this);
    // The steps below capture copies, the guard and pointers to session objects instead of this,
    // so the reload after a deletion does not go through the page.
    const KullaniciOnayi onay = onay_;
    DpxOnayAyari soru{.maddeler = silmeMaddeleri(*grup), .tehlike = true};
    const QString baslik = u'"' + grup->ad + QStringLiteral("\" grubu silinsin mi?");
    AyarlarIstemci *istemci = &ayarlarIstemciProvider(oturum_);
    Kapsayici *oturum = &oturum_;
    SatirEylemiAyari ayar{
        .anahtar = QString::number(id),
        .mesguller = mesguller_,
        .sor = [bekci, onay, baslik, soru] { return onay(bekci, baslik, QStringLiteral("Sil"), soru); },
        .gonder = [istemci, id] { return grupSilGonder(istemci, id); },
        .hataBasligi = QStringLiteral("Grup silinemedi"),
        .bildirimAlti = grup->ad,
        // The groups, the choices built on them and the users who were in it.
        .tazele =
            [oturum] {
                ayGruplarProvider(*oturum).yenile();
                aySeceneklerProvider(*oturum).yenile();
                ayKullanicilarProvider(*oturum).yenile();
            }};
    const SatirSonucu s = co_await satirEylemi(this, std::move(ayar));
    Q_UNUSED(s)
}

} // namespace tarvix
