/*
 * Draws the moderation page: tabs over one paged list read from "/moderasyon", with a state filter
 * and row buttons on the reports tab. A press on a tab or a state becomes a new ModSorgu for
 * liste_, and the list's degisti signal leads back to ciz(), which redraws chips, filter and table
 * from the last page read. A row button runs isaretle(), which asks, writes the new state and
 * reads the list again after a success. satir() and isaretle() share mesgul_, the ids whose write
 * is under way.
 */
#include "app/ekranlar/ayarlar/ekran/moderasyon_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/ayarlar/veri/dis_erisim_kayitlari.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/ekranlar/ortak/az_istemci.h"
#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_tablo.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QHBoxLayout>
#include <QPointer>

namespace tarvix {

namespace {

// The reports' table fits the page at 1100 points wide, its row buttons in view.
constexpr int kTeamsEnAz = 820;

// The key is sent to the server as "sekme", ends the chip's object name and finds the chip in
// cipler_, so a changed key has to change in sutunlar(), satir() and ciz() too. The order here is
// the order of the chips.
const std::pair<const char *, const char *> kSekmeler[] = {
    {"teams", "Teams bildirimleri"}, {"ai", "Zelpa AI"}, {"engel", "Engellenenler"}};

// The query is taken by value: the coroutine is suspended during the read, and a reference to the
// caller's query could be dangling when it resumes.
QCoro::Task<ModSayfa> sayfaYukle(AzIstemci *istemci, ModSorgu s) {
    AzSorgu sorgu{{QStringLiteral("sekme"), s.sekme}};
    // An empty state means every state, and the parameter is then left out rather than sent empty.
    if (!s.durum.isEmpty())
        sorgu.append({QStringLiteral("durum"), s.durum});
    sorgu.append({QStringLiteral("sayfa"), QString::number(s.sayfa)});
    const QString yol = QStringLiteral("/moderasyon");
    const Json veri = co_await istemci->get(yol, sorgu);
    // The page number is the one asked for; it is not read from the reply.
    co_return modSayfaOku(veri, s.sayfa);
}

// The reports chip counts under its own key: "teams" reads "teams_yeni" from the counters, while
// "ai" and "engel" read the key of the same name.
QString sayacAnahtari(const QString &sekme) {
    return sekme == u"teams" ? QStringLiteral("teams_yeni") : sekme;
}

} // namespace

// Equal queries must give equal hashes, so a field added here must also take part in the
// comparison of ModSorgu.
size_t qHash(const ModSorgu &s, size_t tohum) {
    return qHashMulti(tohum, s.sekme, s.durum, s.sayfa);
}

// The whole reply is kept in veri because the chip counters and the label tables "sebepler" and
// "durumlar" are looked up in it at drawing time. The tab is taken from the reply, so a page is
// drawn as what it holds even after another tab was pressed.
ModSayfa modSayfaOku(const Json &veri, int sayfa) {
    ModSayfa p;
    p.veri = veri;
    p.sekme = azS(azAlan(veri, "sekme"));
    p.sayfa = sayfa;
    p.toplam = azI(azAlan(veri, "toplam"));
    p.sayfaBoyutu = azI(azAlan(veri, "sayfa_boyutu"));
    p.kayitlar = azL(azAlan(veri, "kayitlar"));
    return p;
}

// The read function holds only the client's pointer, so the session's client must outlive this
// list.
ModerasyonListesi::ModerasyonListesi(Kapsayici &oturum, ModSorgu sorgu, QObject *ust)
    : SayfaliListe([i = &oturum.al<AzIstemci>()](const ModSorgu &s) { return sayfaYukle(i, s); },
                   ModulAktarim::okumaTekrari, std::move(sorgu), ust) {}

QList<qint64> ModerasyonListesi::kimlikler(const ModSayfa &p) const {
    QList<qint64> l;
    for (const Json &k : p.kayitlar)
        l << azI(azAlan(k, "id"));
    return l;
}

// The blocked list goes in as page 1 with size 0, whatever page was asked for. With page 2, 45
// records and size 20, the other tabs pass (2, 45, 20) and this one (1, 45, 0).
DpxSayfaHesabi ModerasyonListesi::hesapla(const ModSayfa &p) const {
    if (p.sekme == u"engel")
        return modSayfaHesabi(1, p.toplam, 0);
    return modSayfaHesabi(p.sayfa, p.toplam, p.sayfaBoyutu);
}

// Count and order must match the cells satir() returns for the same tab; an unknown tab gets the
// reports' columns. Those have 124 + 124 + 100 + 200 = 548 points of fixed width, which leaves 272
// of kTeamsEnAz to the two flexible columns, before any spacing. The untitled last one holds the
// row buttons.
QList<DpxSutun> ModerasyonEkrani::sutunlar(const QString &sekme) {
    if (sekme == u"ai")
        return {DpxSutun::sabit(QStringLiteral("Tarih"), 130), DpxSutun::esnek(QStringLiteral("Bildiren"), 2),
                DpxSutun::esnek(QStringLiteral("Neden"), 2), DpxSutun::esnek(QStringLiteral("İçerik"), 5)};
    if (sekme == u"engel")
        return {DpxSutun::sabit(QStringLiteral("Tarih"), 130), DpxSutun::esnek(QStringLiteral("Engelleyen")),
                DpxSutun::esnek(QStringLiteral("Engellenen"))};
    return {DpxSutun::sabit(QStringLiteral("Tarih"), 124),
            DpxSutun::esnek(QStringLiteral("Bildiren → Bildirilen"), 3),
            DpxSutun::sabit(QStringLiteral("Neden"), 124),
            DpxSutun::esnek(QStringLiteral("Mesaj"), 5),
            DpxSutun::sabit(QStringLiteral("Durum"), 100),
            DpxSutun::sabit(QString(), 200)};
}

// Reason and state codes are turned into labels with the tables of the page the row came in, so p
// and k must belong together.
DpxSatir ModerasyonEkrani::satir(const ModSayfa &p, const Json &k) const {
    const QString tarih = azTarih(azS(azAlan(k, "created_at")));
    if (p.sekme == u"ai")
        return {tarih, azS(azAlan(k, "bildiren")),
                modEtiket(azAlan(p.veri, "sebepler"), azS(azAlan(k, "reason"))),
                DpxHucre::metin(azS(azAlan(k, "content")), {.enFazlaSatir = 3})};
    if (p.sekme == u"engel")
        return {tarih, azS(azAlan(k, "engelleyen")), azS(azAlan(k, "engellenen"))};
    const qint64 id = azI(azAlan(k, "id"));
    const QString durum = azS(azAlan(k, "durum"));
    QList<DpxHucreSatiri> mesaj;
    if (modMesajSilindi(k))
        mesaj.append({DpxParca::metin(QStringLiteral("(mesaj silinmiş)"), dis::soluk(12.8))});
    else
        mesaj.append({DpxParca::metin(azS(azAlan(k, "mesaj_metni")), {.enFazlaSatir = 3})});
    const QString not_ = azS(azAlan(k, "note"));
    if (!not_.isEmpty())
        mesaj.append({DpxParca::metin(QStringLiteral("Not: ") + not_, dis::soluk())});
    DpxHucreSatiri eylem;
    // The method is const but its buttons start isaretle(), which is not. The cast holds as long
    // as the screen itself is not created const.
    auto *ben = const_cast<ModerasyonEkrani *>(this);
    // A busy row shows the spinner in place of its buttons, so a second write for it can't be
    // started from here.
    if (mesgul_.contains(id)) {
        eylem << dis::donen();
    } else {
        // A mark the report may take: its button names it and sets it.
        const auto isaretDugmesi = [ben, id](const QString &yeni, const QString &etiket) {
            // id and both texts are captured by value because the press comes long after this call
            // has returned. The task from isaretle() is dropped on purpose: a QCoro task starts at
            // once and runs on without its handle.
            return DpxParca::dugme({.etiket = etiket,
                                    .eylem = [ben, id, yeni, etiket] { ben->isaretle(id, yeni, etiket); },
                                    .ic = QMargins(9, 5, 9, 5)});
        };
        // The two marks are tested separately, so a row can offer both, one or none; with none its
        // last cell is an empty line.
        if (modIncelenebilir(durum))
            eylem << isaretDugmesi(QStringLiteral("incelendi"), QStringLiteral("İncelendi"));
        if (modIslemYapilabilir(durum))
            eylem << isaretDugmesi(QStringLiteral("islem_yapildi"), QStringLiteral("İşlem Yapıldı"));
    }
    return {tarih,
            DpxHucre::metin(azS(azAlan(k, "bildiren")) + QStringLiteral(" → ") + azS(azAlan(k, "bildirilen")),
                            {.enFazlaSatir = 2}),
            modEtiket(azAlan(p.veri, "sebepler"), azS(azAlan(k, "reason"))),
            DpxHucre::satirlar(mesaj),
            modEtiket(azAlan(p.veri, "durumlar"), durum),
            DpxHucre::satirlar({eylem})};
}

// An empty tab name opens the reports, and the list starts on page 1 with the given state.
ModerasyonEkrani::ModerasyonEkrani(Kapsayici &oturum, QString sekme, QString durum, QWidget *ust)
    : DpxListeEkrani(ust), oturum_(oturum),
      liste_(new ModerasyonListesi(oturum, {sekme.isEmpty() ? QStringLiteral("teams") : sekme, durum, 1},
                                   this)) {
    setObjectName(QStringLiteral("ModerasyonEkrani"));
    baslikKoy(
        new DpxModulBaslik({.simge = Ikon{0xf3ed},
                            .baslik = QStringLiteral("Moderasyon"),
                            .altBaslik = QStringLiteral("Kullanıcıların bildirdiği içerikler ve engeller")}));
    auto *kart = new DpxListeKarti(sutunlar(liste_->sorgu().sekme), kTeamsEnAz);
    kart->setObjectName(QStringLiteral("mod-kart"));
    auto *suzgec = new QWidget;
    auto *sd = dpxYatayDuzen(suzgec, 8, {14, 12, 14, 8});
    // The chips are made without a label; suzgeciCiz() writes label and count on each draw and
    // finds them again through cipler_.
    for (const auto &[anahtar, _] : kSekmeler) {
        const QString a = QLatin1String(anahtar);
        auto *cip = new DpxDugme({.eylem = [this, a] { sekmeSec(a); }, .ic = QMargins(12, 6, 12, 6)});
        cip->setObjectName(QStringLiteral("mod-sekme-") + a);
        cipler_.insert(a, cip);
        sd->addWidget(cip);
    }
    sd->addStretch(1);
    durumSecici_ =
        new DpxSecici<QString>(liste_->sorgu().durum, {}, [this](const QString &d) { durumSec(d); });
    durumSecici_->setObjectName(QStringLiteral("mod-durum"));
    durumSecici_->setFixedWidth(170);
    // The other tabs have no state filter; its place stays, so the tabs never move under the
    // pointer that just pressed one.
    QSizePolicy yer = durumSecici_->sizePolicy();
    yer.setRetainSizeWhenHidden(true);
    durumSecici_->setSizePolicy(yer);
    sd->addWidget(durumSecici_);
    kart->ustKoy(suzgec);
    kartKoy(kart);
    tazelemeAyarla([this] { liste_->tazele(); });
    connect(liste_, &SayfaliListeTemeli::degisti, this, [this] { ciz(); });
    // The first draw is made by hand so the chips have labels before the list reports any change;
    // without a page their counts show 0.
    ciz();
}

ModerasyonEkrani::~ModerasyonEkrani() = default;

// Changing tab drops the state filter and goes to page 1. Pressing the open tab does the same if a
// filter or a later page is set: from "teams", "incelendi", page 3 it goes to "teams", no state,
// page 1. Only when nothing would differ is the list simply read again.
void ModerasyonEkrani::sekmeSec(const QString &sekme) {
    const ModSorgu yeni{sekme, QString(), 1};
    if (yeni == liste_->sorgu())
        liste_->tazele();
    else
        liste_->filtrele(yeni);
}

// The tab stays, but the page goes back to 1, since a page number of the former selection may not
// exist in the new one.
void ModerasyonEkrani::durumSec(const QString &durum) {
    const ModSorgu yeni{liste_->sorgu().sekme, durum, 1};
    if (yeni == liste_->sorgu())
        liste_->tazele();
    else
        liste_->filtrele(yeni);
}

void ModerasyonEkrani::suzgeciCiz() {
    const std::optional<ModSayfa> &p = liste_->sonSayfa();
    const QString secili = liste_->sorgu().sekme;
    for (const auto &[anahtar, baslik] : kSekmeler) {
        const QString a = QLatin1String(anahtar);
        const qint64 sayi = p ? azI(azAlan(azAlan(p->veri, "sayaclar"), sayacAnahtari(a).toStdString())) : 0;
        DpxDugme *cip = cipler_.value(a);
        cip->setEtiket(QString::fromUtf8(baslik) + QStringLiteral(" (") + QString::number(sayi) +
                       QLatin1Char(')'));
        // The highlight follows the query and not the page on show, so the pressed chip lights up
        // before its rows arrive.
        cip->setBirincil(a == secili);
    }
    // The filter's choices come from the reply, so it stays hidden until a page has been read.
    const bool durumlu = secili == u"teams" && p;
    durumSecici_->setVisible(durumlu);
    if (durumlu) {
        // The empty key stands for all states and matches the parameter sayfaYukle() leaves out.
        // It is the only choice when "durumlar" is not an object.
        QList<DpxSecenek<QString>> ogeler{{QString(), QStringLiteral("Tüm durumlar")}};
        const Json &d = azAlan(p->veri, "durumlar");
        if (d.is_object())
            for (auto it = d.begin(); it != d.end(); ++it)
                ogeler.append({QString::fromStdString(it.key()), azS(it.value())});
        durumSecici_->setOgeler(ogeler);
        durumSecici_->setDeger(liste_->sorgu().durum);
    }
}

void ModerasyonEkrani::ciz() {
    const ModerasyonListesi &l = *liste_;
    // The refresh mark is for reloads over a page already on show; a first read has none and
    // leaves it off.
    yenileniyorAyarla(l.yukleniyor() && l.sonSayfa());
    suzgeciCiz();
    DpxListeKarti::Gorunum g = listeGorunumu(
        *liste_, {.hataMetni = [](std::exception_ptr h) { return disHataMetni(h); },
                  .bos = {.simge = Ikon{0xf3ed}, .metin = QStringLiteral("Bu listede kayıt yok.")},
                  .bosAdi = QStringLiteral("mod-bos"),
                  .sayfaMetni =
                      [](const DpxSayfaHesabi &h) {
                          return modSayimMetni(h);
                      }});
    kart()->ayarla(std::move(g));
    // Rows are set only in the list state. The dereference below relies on that state implying a
    // page.
    if (kart()->hal() != DpxListeKarti::Hal::liste)
        return;
    // The row builder keeps this copy, so rows built later still match the count given here even
    // if the list has moved on to another page.
    const ModSayfa p = *l.sonSayfa();
    const QString sekme = p.sekme == u"ai" || p.sekme == u"engel" ? p.sekme : QStringLiteral("teams");
    // Columns and least width are set again only when the drawn tab changes. They follow the
    // page's tab, so while a new tab loads the old rows keep the columns they fit.
    if (sekme != cizilenSekme_) {
        cizilenSekme_ = sekme;
        kart()->tablo()->sutunlariAyarla(sutunlar(sekme));
        kart()->tablo()->enAzGenislikAyarla(sekme == u"ai" ? 700 : (sekme == u"engel" ? 0 : kTeamsEnAz));
    }
    ModerasyonEkrani *ben = this;
    kart()->tablo()->satirKurucuAyarla(int(p.kayitlar.size()),
                                       [ben, p](int i) { return ben->satir(p, p.kayitlar.at(i)); });
    yerlesimiTamamla();
}

// Texts come by value because a redraw can remove the pressed button while this is suspended. The
// result is false when the row is busy, the question is declined, the screen is gone or the write
// reports yapilmadi. Any other outcome gives true, even one that doesn't reload the list.
QCoro::Task<bool> ModerasyonEkrani::isaretle(qint64 id, QString durum, QString etiket) {
    if (mesgul_.contains(id))
        co_return false;
    QPointer<ModerasyonEkrani> ben(this);
    const QString baslik =
        QStringLiteral("Bildirim \"") + etiket + QStringLiteral("\" olarak işaretlensin mi?");
    const DpxOnayAyari ayar;
    bool tamam = false;
    if (onay_) {
        // The copy keeps the function alive through the wait, even if onay_ is replaced meanwhile.
        const DisOnay onay = onay_;
        tamam = co_await onay(this, baslik, etiket, ayar);
    } else {
        tamam = co_await dpxOnay(this, baslik, etiket, ayar);
    }
    // The screen may have been closed while the question was open, so ben is tested before any
    // member is touched.
    if (!ben || !tamam)
        co_return false;
    Json govde{{"id", id}, {"durum", durum.toStdString()}};
    // mesgul_ and the redraw are handed over together: satir() shows the spinner only if a draw
    // follows the change in the set.
    QCoro::Task<DisYazim> gorev = disSatirYaz({this, &mesgul_,
                                               [this] {
                                                   ciz();
                                               }},
                                              oturum_, id, QStringLiteral("/moderasyon/durum"),
                                              std::move(govde), QStringLiteral("Güncellenemedi"));
    const DisYazim sonuc = co_await std::move(gorev);
    if (sonuc == DisYazim::yapilmadi)
        co_return false;
    if (sonuc == DisYazim::tamam)
        liste_->tazele();
    co_return true;
}

} // namespace tarvix
