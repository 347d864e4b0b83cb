// The category edit dialog: title, parent (never itself nor a descendant), active flag and Zelpa
// binding written together by "Kaydet" (only what changed), and each installed channel's category
// overridden or handed back at once, a 409 asked first.
#include "app/ekranlar/eticaret/katalog_kategori_pencereleri.h"
#include "app/ekranlar/eticaret/kt_onay_gerekli.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_renk.h"
#include "app/kit/dpx_secici.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// The literals hold Turkish letters in UTF-8, so they are decoded as such and not as Latin-1.
QString s(const char *m) {
    return QString::fromUtf8(m);
}

// The arguments come by value because a coroutine keeps only its own parameters across a
// suspension; a reference to the caller's text could dangle while the question is open.
QCoro::Task<bool> kitSorusu(QPointer<QWidget> b, QString baslik, QString metin) {
    DpxOnayAyari ayar{.metin = std::move(metin)};
    co_return co_await dpxOnay(b, std::move(baslik), s("Devam et"), std::move(ayar));
}

// Not a coroutine itself: it hands back the picker's own task, which yields the id and path of the
// chosen category, or nothing when none was chosen.
QCoro::Task<std::optional<std::pair<QString, QString>>> kitKanalSecici(QPointer<QWidget> b, Kapsayici &oturum,
                                                                       KtKanal kanal, QString ilk) {
    return KanalSecPenceresi::ac(b.data(), oturum, std::move(kanal), std::move(ilk));
}

// The buttons of the binding block and the channel rows are made again by what they start: the
// action runs on the next turn, after the button's own click, and not at all once w is gone.
std::function<void()> sonra(QWidget *w, std::function<void()> is) {
    // w is a plain pointer read at click time, so the button must not outlive it. That holds here
    // because the buttons sit inside the dialog they pass as w.
    return [w, is = std::move(is)] {
        QMetaObject::invokeMethod(w, is, Qt::QueuedConnection);
    };
}

} // namespace

// Copies the category out of the given catalog, then builds the lasting widgets once; ciz() fills
// the block that changes. verilen_ serves as the catalog until the watched provider has a value of
// its own.
KategoriDuzenlePenceresi::KategoriDuzenlePenceresi(Kapsayici &oturum, KtKatalog katalog, qint64 id,
                                                   QWidget *ust)
    : QWidget(ust), oturum_(oturum), verilen_(std::move(katalog)), izleme_(katalogProvider(oturum).izle(0)) {
    setObjectName(QStringLiteral("kategoriDuzenlePenceresi"));
    // An id the catalog does not know leaves an otherwise blank category with just its id set, so
    // the dialog still opens.
    if (auto k = verilen_.kategori(id)) {
        _k = *k;
    } else {
        _k.id = id;
    }
    // _ust and _aktif are working copies. _k stays as it was on opening and is the baseline that
    // alanlar() compares with.
    _ust = _k.ustId;
    _aktif = _k.durum;
    // The two stored functions can run late, so they hold a guarded pointer and not this. Both are
    // tested for being empty before use.
    QPointer<QWidget> ben = this;
    soru_ = [ben](QString baslik, QString metin) {
        return kitSorusu(ben, std::move(baslik), std::move(metin));
    };
    kanalSecici_ = [ben, &oturum](KtKanal kanal, QString ilk) {
        return kitKanalSecici(ben, oturum, std::move(kanal), std::move(ilk));
    };
    connect(&izleme_.sinyal(), &SaglayiciSinyali::degisti, this, &KategoriDuzenlePenceresi::ciz);

    auto *l = dpxDikeyDuzen(this, 10);
    l->addWidget(ktEtiket(s("Kategori adı")));
    _ad = new DpxGirdi({.metin = _k.baslik, .saltOkunur = kok()});
    _ad->setObjectName(QStringLiteral("kategoriAd"));
    l->addWidget(_ad);
    if (kok()) {
        l->addWidget(ktNot(s("\"Tüm Ürünler\" ağacın köküdür: adı ve yeri değişmez.")));
    } else {
        l->addWidget(ktEtiket(s("Üst kategori (taşı)")));
        QList<DpxSecenek<qint64>> secenekler;
        // A move under its own subtree would make a cycle, so the subtree's ids are passed as the
        // ones to leave out. The list is made once; ciz() only locks or unlocks the selector.
        for (const auto &[sid, etiket] : guncel().ustSecenekleri(guncel().altAgac(_k.id)))
            secenekler.append({sid, etiket});
        ustSecici_ = new DpxSecici<qint64>(_ust, secenekler, [this](const qint64 &u) { ustAyarla(u); });
        ustSecici_->setObjectName(QStringLiteral("kategoriUst"));
        l->addWidget(ustSecici_);
    }
    aktifKutusu_ =
        new DpxOnayKutusu(_aktif, s("Aktif (sitede görünür)"), {}, [this](bool b) { aktifAyarla(b); });
    aktifKutusu_->setObjectName(QStringLiteral("kategoriAktif"));
    l->addWidget(aktifKutusu_);
    l->addWidget(ktEtiket(s("Zelpa kategorisi")));
    // Everything inside degisen_ is thrown away and rebuilt by ciz(). The name, parent and active
    // fields stay outside it, so typed text and focus survive a redraw.
    degisen_ = new QWidget;
    dpxDikeyDuzen(degisen_, 8);
    l->addWidget(degisen_);
    hataYazisi_ = ktHataYazisi(QString());
    l->addWidget(hataYazisi_);
    ciz();
}

KategoriDuzenlePenceresi::~KategoriDuzenlePenceresi() = default;

// The live catalog if the provider has one, otherwise the copy given on opening. The result, and
// the row pointers taken from it, are for immediate use: a reload may replace what they point to,
// so do not keep them across a co_await.
const KtKatalog &KategoriDuzenlePenceresi::guncel() const {
    const auto &d = izleme_.durum().deger;
    return d ? *d : verilen_;
}

// Null when the catalog has no zelpa block or no row for this category; callers fall back to the
// category's own data.
const KtZelpaSatir *KategoriDuzenlePenceresi::satir() const {
    const KtKatalog &k = guncel();
    return k.zelpa ? k.zelpa->satir(_k.id) : nullptr;
}

// The server's row decides when there is one; without it, a category with parent 0 counts as the
// root.
bool KategoriDuzenlePenceresi::kok() const {
    const KtZelpaSatir *r = satir();
    return r ? r->kok : _k.ustId == 0;
}

// Without a row, the parent-to-children map answers: a category is a group when its list of
// children exists and is not empty.
bool KategoriDuzenlePenceresi::grup() const {
    const KtZelpaSatir *r = satir();
    if (r)
        return r->grup;
    const auto a = guncel().agac();
    return a.contains(_k.id) && !a.value(_k.id).isEmpty();
}

QString KategoriDuzenlePenceresi::baslik() const {
    return kok() ? s("Kök kategori") : s("Kategoriyi düzenle");
}

// A pending change wins over the stored binding, even when the pending value is empty, which means
// "to be removed". A stored id below 1 counts as unbound, and the short name stands in for a
// missing path.
std::optional<KtZelpaDugum> KategoriDuzenlePenceresi::bagliDugum() const {
    if (bagDegisti_)
        return yeniDugum_;
    const KtZelpaSatir *r = satir();
    if (r && r->zelpaId >= 1)
        return KtZelpaDugum{r->zelpaId, r->zelpaYol.isEmpty() ? r->zelpaAd : r->zelpaYol};
    return std::nullopt;
}

// Reads back the parents on offer; the list is empty for the root, which has no selector.
QList<qint64> KategoriDuzenlePenceresi::ustSecenekleri() const {
    QList<qint64> l;
    if (ustSecici_)
        for (const auto &c : ustSecici_->ogeler())
            l.append(c.deger);
    return l;
}

// Ignored during a save, so that the form keeps matching the fields already sent.
void KategoriDuzenlePenceresi::ustAyarla(qint64 ust) {
    if (kaydediyor_)
        return;
    _ust = ust;
}

void KategoriDuzenlePenceresi::aktifAyarla(bool aktif) {
    if (kaydediyor_)
        return;
    _aktif = aktif;
    ciz();
}

// Writes nothing yet: bagDegisti_ set with an empty yeniDugum_ is how the removal is remembered
// until "Kaydet". The picker closes too.
void KategoriDuzenlePenceresi::_bagiKaldir() {
    bagDegisti_ = true;
    yeniDugum_.reset();
    seciciAcik_ = false;
    ciz();
}

void KategoriDuzenlePenceresi::seciciyiAc() {
    seciciAcik_ = true;
    ciz();
}

// Collects the id plus the changed fields. Renaming "Kitap" to "Kitaplar" and switching it off
// gives id, baslik "Kitaplar" and durum "0", three entries. _kaydet() takes a size of 1 as
// "nothing changed", so another field that is sent unconditionally would break that test.
Json KategoriDuzenlePenceresi::alanlar() const {
    Json f{{"id", _k.id}};
    const bool koku = kok();
    const QString ad = _ad->metin().trimmed();
    if (!koku && ad != _k.baslik)
        f["baslik"] = ad.toStdString();
    if (!koku && _ust != _k.ustId)
        f["ust_id"] = _ust;
    if (_aktif != _k.durum)
        f["durum"] = _aktif ? "1" : "0";
    // bagDegisti_ decides whether the field is sent, not yeniDugum_: a removal has no node but
    // must still reach the server.
    if (bagDegisti_)
        f["google_taxonomy_id"] = yeniDugum_ ? std::to_string(yeniDugum_->id) : std::string();
    return f;
}

// Listeners of kapanacak get the text before the dialog is told to close. Without a text the
// dialog closes with no result.
void KategoriDuzenlePenceresi::kapat(std::optional<QString> metin) {
    Q_EMIT kapanacak(metin);
    if (metin)
        dpxDiyalogKapat(this, *metin);
    else
        dpxDiyalogKapat(this);
}

// Checks the name, sends the changed fields and closes on success; on failure the form is unlocked
// with the error shown and the user's input kept.
QCoro::Task<> KategoriDuzenlePenceresi::_kaydet() {
    if (kaydediyor_)
        co_return;
    const QString ad = _ad->metin().trimmed();
    // An empty name is refused only if the user made it so; a category stored without a title can
    // still have its other fields saved.
    if (!kok() && ad != _k.baslik && ad.isEmpty()) {
        hata_ = s("Kategori adı boş olamaz.");
        ciz();
        co_return;
    }
    Json f = alanlar();
    // Only the id is there, so no request is made. Channel choices may already have been written
    // on their own, and then the closing text says so, letting the caller see that something
    // changed.
    if (f.size() == 1) {
        kapat(kanalYazildi_ ? std::optional<QString>(s("Pazaryeri eşlemeleri kaydedildi.")) : std::nullopt);
        co_return;
    }
    // Set before ciz(), which reads it to lock the fields, and before the await, so a second click
    // returns at the top.
    kaydediyor_ = true;
    hata_.clear();
    ciz();
    QPointer<KategoriDuzenlePenceresi> ben = this;
    KatalogIstemci &c = katalogIstemciProvider(oturum_);
    QCoro::Task<IstekYaniti<KtKayitSonucu>> kayit = yanitiBekle(c.kategoriKaydet(f, ktKimlikUret()));
    const IstekYaniti<KtKayitSonucu> yanit = co_await std::move(kayit);
    // The dialog may have been destroyed during the wait; no member may be touched before this
    // test.
    if (!ben)
        co_return;
    // kaydediyor_ stays true on this path, so no further save can start while the dialog closes.
    if (yanit.deger) {
        kapat(yanit.deger->metin());
        co_return;
    }
    // The catalog is reloaded after a failure, but _k is not: the next "Kaydet" again compares
    // with the values seen on opening.
    katalogProvider(oturum_).yenile(0);
    kaydediyor_ = false;
    hata_ = etHataMetni(yanit.hata);
    ciz();
}

// Asks for a category, starting from the stored title and not from the text being typed, then
// writes it at once through _kanalYaz(). A cancelled picker writes nothing.
QCoro::Task<> KategoriDuzenlePenceresi::_kanalSec(KtKanal kanal) {
    if (!kanalSecici_)
        co_return;
    QPointer<KategoriDuzenlePenceresi> ben = this;
    auto secim = kanalSecici_(kanal, _k.baslik);
    const std::optional<std::pair<QString, QString>> cift = co_await std::move(secim);
    if (!ben || !cift)
        co_return;
    auto yaz = _kanalYaz(std::move(kanal), cift->first, false, cift->second);
    co_await std::move(yaz);
}

// Writes one channel's override, or with varsayilan set and no id hands the channel back to Zelpa.
// It does not wait for "Kaydet". While the code is in suren_ the row shows a spinner in place of
// its buttons, so the same channel cannot be started twice, though different channels may run side
// by side.
QCoro::Task<> KategoriDuzenlePenceresi::_kanalYaz(KtKanal kanal, QString mpId, bool varsayilan, QString yol) {
    QPointer<KategoriDuzenlePenceresi> ben = this;
    suren_.insert(kanal.kod);
    ciz();
    KatalogIstemci &c = katalogIstemciProvider(oturum_);
    KatalogIstemci::Ezme e{
        .kategoriId = _k.id, .kanal = kanal.kod, .mpKatId = mpId, .varsayilan = varsayilan, .yol = yol};
    // C++ forbids co_await inside a catch block, so the handlers only note what happened; the
    // question and the messages follow after the try.
    std::exception_ptr hata;
    std::optional<QString> sorulacak;
    QString mesaj;
    try {
        mesaj = co_await c.kanalEzme(e, ktKimlikUret());
    } catch (const KtOnayGerekli &o) {
        sorulacak = o.message();
    } catch (...) {
        hata = std::current_exception();
    }
    // The spinner goes away while the user decides, and refusing leaves the row as it was. After a
    // yes the channel is marked busy again for the second request.
    if (sorulacak) {
        if (!ben)
            co_return;
        suren_.remove(kanal.kod);
        ciz();
        if (!soru_)
            co_return;
        auto soru = soru_(kanal.ad + s(" eşlemesi"), *sorulacak);
        const bool evet = co_await std::move(soru);
        if (!evet || !ben)
            co_return;
        suren_.insert(kanal.kod);
        ciz();
        // The same request is repeated with consent. Should it ask for consent once more, the
        // catch-all takes that as an ordinary failure, so the user is asked at most once per
        // write.
        e.onay = true;
        try {
            mesaj = co_await c.kanalEzme(e, ktKimlikUret());
        } catch (...) {
            hata = std::current_exception();
        }
    }
    if (!ben)
        co_return;
    if (!hata) {
        // Remembered for _kaydet()'s closing text. The reload brings the new channel state back
        // through the watched provider, which calls ciz().
        kanalYazildi_ = true;
        katalogProvider(oturum_).yenile(0);
        dpxBildirim(this, kanal.ad + QStringLiteral(": ") + mesaj);
    } else {
        dpxBildirim(this, kanal.ad + s(" eşlemesi kaydedilemedi"), {.alt = etHataMetni(hata), .hata = true});
    }
    // Reached after success and failure alike; otherwise the row would keep its spinner.
    suren_.remove(kanal.kod);
    ciz();
}

// Builds one channel's row afresh for each redraw. durum may be null, when the server gave no
// state for the channel; the row then reads "Bilinmiyor" and still offers a choice.
QWidget *KategoriDuzenlePenceresi::_kanalSatiri(const KtKanal &kanal, const KtKanalDurum *durum) {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("kanal:") + kanal.kod);
    auto *l = dpxYatayDuzen(w, 10, {0, 2, 0, 2});
    QLabel *ad = ktEtiket(kanal.ad);
    ad->setStyleSheet(QStringLiteral("color:%1;").arg(QColor::fromRgba(gri900).name()));
    ad->setFixedWidth(96);
    l->addWidget(ad, 0, Qt::AlignTop);
    auto *orta = new QVBoxLayout;
    orta->setSpacing(2);
    const DpxRenk t = ktKanalTonu(durum ? durum->durum : QString());
    auto *pill = new DpxPill(durum ? durum->etiket() : s("Bilinmiyor"), t.acik(), t.koyu());
    pill->setObjectName(QStringLiteral("kanalDurumu"));
    orta->addWidget(pill, 0, Qt::AlignLeft);
    // The channel's own path comes first, then the Zelpa path; with neither, no note is added.
    const QString yol = durum ? (durum->yol.isEmpty() ? durum->zelpaYol : durum->yol) : QString();
    if (!yol.isEmpty()) {
        QLabel *y = ktNot(yol);
        // Caps the path at two text lines plus 2 px: with a line spacing of 15 that is 32 px.
        y->setMaximumHeight(y->fontMetrics().lineSpacing() * 2 + 2);
        orta->addWidget(y);
    }
    l->addLayout(orta, 1);
    if (suren_.contains(kanal.kod)) {
        l->addWidget(new DpxDonenSimge(14, mavi600));
    } else {
        // "ozel" marks the user's own choice. Only then is there something to hand back, hence the
        // second button below.
        const bool ozel = durum && durum->durum == u"ozel";
        // kanal is captured by value, because this row and the loop variable behind it are gone by
        // the time a later click or queued call needs it.
        auto *sec = new DpxDugme({.etiket = ozel ? s("Değiştir") : s("Kendim seçeyim"),
                                  .eylem = sonra(this, [this, kanal] { (void)_kanalSec(kanal); })});
        sec->setObjectName(QStringLiteral("kanalSec"));
        sec->setEnabled(!kaydediyor_);
        l->addWidget(sec, 0, Qt::AlignTop);
        if (ozel) {
            auto *birak =
                new DpxDugme({.etiket = s("Zelpa'a bırak"),
                              .eylem = sonra(this, [this, kanal] { (void)_kanalYaz(kanal, {}, true, {}); })});
            birak->setObjectName(QStringLiteral("kanalBirak"));
            birak->setEnabled(!kaydediyor_);
            l->addWidget(birak, 0, Qt::AlignTop);
        }
    }
    return w;
}

// Brings the whole dialog in line with the members, so callers change state first and then call
// it. It runs at construction, on catalog changes and after the dialog's own steps.
void KategoriDuzenlePenceresi::ciz() {
    _ad->setSaltOkunur(kok() || kaydediyor_);
    if (ustSecici_)
        ustSecici_->setEnabled(!kaydediyor_);
    aktifKutusu_->setDeger(_aktif);
    hataYazisi_->setText(hata_);
    hataYazisi_->setVisible(!hata_.isEmpty());
    if (cerceve_)
        cerceve_->mesgulAyarla(kaydediyor_);
    // The picker keeps its search across redraws: it is taken out before the block is made again.
    if (secici_)
        secici_->setParent(nullptr);
    // The old widgets are deleted at once, not later. That is why the buttons act through sonra():
    // a direct call would destroy a button inside its own click. The layout is no widget and
    // stays.
    qDeleteAll(degisen_->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    QLayout *d = degisen_->layout();
    const KtZelpaSatir *r = satir();
    const std::optional<KtZelpaDugum> bagli = bagliDugum();
    if (kok()) {
        d->addWidget(ktNot(s("Kök kategori Zelpa'a bağlanmaz.")));
    } else if (grup()) {
        d->addWidget(ktNot(s("Grup kategori (") + QString::number(r ? r->cocukSayisi : 0) +
                           s(" alt kategori): Zelpa bağı ve pazaryeri eşlemeleri en alt kategorilerde.")));
        // A group may still carry a binding from elsewhere; it can be removed here but not
        // replaced. Once removal is pending, bagli is empty, so the button gives way to the note.
        if (bagli) {
            auto *k = new DpxDugme(
                {.etiket = s("Eski Zelpa bağını kaldır"), .eylem = sonra(this, [this] { _bagiKaldir(); })});
            k->setObjectName(QStringLiteral("eskiBagiKaldir"));
            k->setEnabled(!kaydediyor_);
            d->addWidget(k);
        }
        if (bagDegisti_)
            d->addWidget(ktNot(s("Eski bağ \"Kaydet\" ile kaldırılır.")));
    } else {
        // These warnings concern the stored binding, so a pending change hides them. An unusable
        // binding is reported ahead of one that is not a lowest-level category, never both.
        if (r && !bagDegisti_) {
            if (r->bagGecersiz)
                d->addWidget(
                    ktNot(s("Bağlı Zelpa kategorisi artık kullanılmıyor: yeniden seçin."), kirmizi600));
            else if (r->zelpaGrup)
                d->addWidget(ktNot(
                    s("Bağlı Zelpa kategorisi en alt değil: Zelpa'da en alt kategoriyi seçin."), kirmizi600));
        }
        if (seciciAcik_) {
            if (!secici_) {
                secici_ = new ZelpaSecici(
                    oturum_, bagDegisti_ ? yeniDugum_ : std::nullopt,
                    [this](std::optional<KtZelpaDugum> dugum) {
                        if (!dugum)
                            return; // clearing keeps the picker open
                        bagDegisti_ = true;
                        yeniDugum_ = std::move(dugum);
                        seciciAcik_ = false;
                        ciz();
                    },
                    _k.baslik, kaydediyor_);
            }
            // Repeated on each draw because a reused picker must follow the current choice and
            // lock. A stored binding is not preselected, only a pending one.
            secici_->secimAyarla(bagDegisti_ ? yeniDugum_ : std::nullopt);
            secici_->kilitAyarla(kaydediyor_);
            d->addWidget(secici_);
        } else {
            if (secici_) {
                // Choosing a node calls ciz() from the picker's own callback, so the picker may
                // still be running here; deleting it at once would pull it from under that call.
                secici_->deleteLater();
                secici_ = nullptr;
            }
            auto *satirW = new QWidget;
            auto *sl = dpxYatayDuzen(satirW);
            // Three cases: a bound node shows its path, or "#12" for id 12 without a path; a
            // pending removal says so; otherwise it is unbound.
            QLabel *yol =
                bagli
                    ? ktNot(bagli->yol.isEmpty() ? QStringLiteral("#%1").arg(bagli->id) : bagli->yol, gri900)
                    : ktNot(bagDegisti_ ? s("Bağ kaldırılacak") : s("Bağlı değil"), amber600);
            yol->setObjectName(QStringLiteral("bagYazisi"));
            sl->addWidget(yol, 1);
            auto *sec = new DpxDugme(
                {.etiket = bagli ? s("Değiştir") : s("Seç"), .eylem = sonra(this, [this] { seciciyiAc(); })});
            sec->setObjectName(QStringLiteral("zelpaSec"));
            sec->setEnabled(!kaydediyor_);
            sl->addWidget(sec);
            if (bagli) {
                auto *k = new DpxDugme(
                    {.etiket = s("Bağı kaldır"), .eylem = sonra(this, [this] { _bagiKaldir(); })});
                k->setObjectName(QStringLiteral("bagiKaldir"));
                k->setEnabled(!kaydediyor_);
                sl->addWidget(k);
            }
            d->addWidget(satirW);
        }
        if (bagDegisti_)
            d->addWidget(
                ktNot(s("Zelpa bağı \"Kaydet\" ile yazılır (değişiklik geçmişine düşer; web panelinden geri "
                        "alınabilir).")));
        d->addWidget(ktEtiket(s("Pazaryeri eşlemeleri")));
        const KtKatalog &k = guncel();
        // A catalog without the zelpa block and one with no installed channel are different cases,
        // each with its own note.
        if (!k.zelpa) {
            d->addWidget(ktNot(s("Sunucu pazaryeri eşleme verisini vermedi; web panelini kullanın.")));
        } else if (k.zelpa->kurulular().isEmpty()) {
            d->addWidget(ktNot(s("Kurulu pazaryeri yok.")));
        } else {
            for (const KtKanal &kn : k.zelpa->kurulular()) {
                // Points into the row's map and is used only while this channel's row is built; it
                // stays null when the map lacks the channel's code.
                const KtKanalDurum *durum = nullptr;
                if (r) {
                    const auto it = r->kanallar.constFind(kn.kod);
                    if (it != r->kanallar.constEnd())
                        durum = &*it;
                }
                d->addWidget(_kanalSatiri(kn, durum));
            }
        }
        d->addWidget(
            ktNot(s("Kendi seçmediğiniz pazaryerinde Zelpa kategorisinin karşılığı kullanılır (\"Zelpa "
                    "varsayılanı\"); kendi seçiminiz Zelpa'unkinin önüne geçer. Eşlemeler hemen "
                    "kaydedilir.")));
    }
}

// Opens the dialog and waits for its closing text, empty if it closed without one. govde is not
// touched after the await, since the dialog may be gone by then.
QCoro::Task<std::optional<QString>> KategoriDuzenlePenceresi::ac(QWidget *baglam, Kapsayici &oturum,
                                                                 KtKatalog katalog, qint64 id) {
    auto *govde = new KategoriDuzenlePenceresi(oturum, std::move(katalog), id);
    QCoro::Task<QVariant> ac = ktFormPenceresiAc(baglam, govde, govde->baslik(), 660, s("Kaydet"));
    const QVariant sonuc = co_await std::move(ac);
    co_return ktKapanisMetni(sonuc);
}

} // namespace tarvix
