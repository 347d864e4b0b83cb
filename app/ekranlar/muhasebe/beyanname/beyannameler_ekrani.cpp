/*
 * Shows the tax declarations, or their trash, as a filterable table with figures above it and
 * actions in each row. izle() picks the watch for the current cop_ flag, goster() hands its state
 * to the frame, and govde() builds the page, whose card tabloyuKur() fills and whose rows
 * satirlariKur() and satir() make. A filter change enters at suzgecAyarla() and rebuilds just the
 * card from the answer already read, without a request. Row actions are coroutines that copy what
 * they need before they wait, because the answer, the page or the screen can be replaced
 * meanwhile; mesguller_ marks the rows being worked on.
 */
#include "app/ekranlar/muhasebe/beyanname/beyannameler_ekrani.h"

#include "app/ekranlar/ortak/satir_eylemi.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/muhasebe/ana/muhasebe_baslik.h"
#include "app/ekranlar/muhasebe/beyanname/bm_belge.h"
#include "app/ekranlar/muhasebe/beyanname/bm_pencereler.h"
#include "app/ekranlar/muhasebe/muhasebe_istemci.h"
#include "app/ekranlar/muhasebe/muhasebe_ortak.h"
#include "app/ekranlar/muhasebe/raporlar/rp_parcalar.h"
#include "app/ekranlar/muhasebe/raporlar/rp_veri.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_hata.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dosya_klasoru.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_kpi.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tablo_modeli.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QScrollArea>
#include <QShortcut>
#include <QUrl>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr QRgb kKirmizi = Tema::Palet::kirmizi600, kAmber = Tema::Palet::amber600, kGri = Tema::Palet::gri500;

// Fills a box from pairs of value and label and reports the value. The selection is set before the
// signal is connected, so building the box does not call degisti; a value not in the list gives -1
// from findData and falls back to the first entry.
QComboBox *secici(int genislik, const QList<std::pair<QString, QString>> &secenekler, const QString &secili,
                  std::function<void(const QString &)> degisti) {
    auto *c = new QComboBox;
    c->setFixedWidth(genislik);
    for (const auto &[a, e] : secenekler)
        c->addItem(e, a);
    c->setCurrentIndex(std::max(0, c->findData(secili)));
    QObject::connect(c, &QComboBox::currentIndexChanged, c,
                     [c, degisti] { degisti(c->currentData().toString()); });
    return c;
}

// The due date, with a second line that depends on the status: the payment date when paid, the
// days left when still open, and nothing when cancelled, when paid without a date or when the days
// can't be told.
DpxHucre sonOdemeHucresi(const MhBeyanname &b) {
    QList<DpxHucreSatiri> satirlar{{DpxParca::metin(crTarih(b.sonOdemeTarihi))}};
    if (b.durum == u"odendi" && !b.odemeTarihi.isEmpty()) {
        // A linked money movement has an id from 1 up; it adds the check mark and names the
        // account in the tip. Without one the tip says that the payment is marked on the
        // declaration alone.
        const bool islendi = b.finansHareketId >= 1;
        DpxParca p = DpxParca::metin((islendi ? QStringLiteral("✓ ") : QString()) +
                                         QStringLiteral("Ödendi: ") + crTarih(b.odemeTarihi),
                                     {.boyut = 11, .renk = QColor::fromRgba(kGri)});
        // icerik is a variant and std::get throws when it holds something else, so this line
        // depends on DpxParca::metin() having made a Metin.
        std::get<DpxParca::Metin>(p.icerik).ipucu =
            islendi ? QStringLiteral("Kasa/banka hesabına işlendi") +
                          (b.odemeHesapAdi.isEmpty() ? QString() : QStringLiteral(": ") + b.odemeHesapAdi)
                    : QStringLiteral("Yalnız beyanname kaydında işaretli");
        satirlar.append({p});
    } else if (b.durum != u"odendi" && b.durum != u"iptal") {
        // Below zero is late, so -3 reads "3 gün gecikti" in bold red; 0 is bold amber, 2 reads "2
        // gün kaldı" in bold amber too, and from 4 on the line is plain grey.
        if (const std::optional<int> n = b.kalanGun()) {
            QString metin;
            QColor renk = QColor::fromRgba(kGri);
            int agirlik = QFont::Normal;
            if (*n < 0) {
                metin = QStringLiteral("%1 gün gecikti").arg(-*n);
                renk = QColor::fromRgba(kKirmizi);
                agirlik = QFont::Bold;
            } else if (*n == 0) {
                metin = QStringLiteral("Bugün son gün");
                renk = QColor::fromRgba(kAmber);
                agirlik = QFont::Bold;
            } else {
                metin = QStringLiteral("%1 gün kaldı").arg(*n);
                if (*n <= 3) {
                    renk = QColor::fromRgba(kAmber);
                    agirlik = QFont::Bold;
                }
            }
            satirlar.append({DpxParca::metin(metin, {.boyut = 11, .agirlik = agirlik, .renk = renk})});
        }
    }
    return DpxHucre::satirlar(satirlar);
}

} // namespace

// The order counts: basligiKur() needs dizi_, and izle() at the end needs cerceve_ and the filter,
// since a cached answer can build the page before the constructor returns. No watch exists at the
// first basligiKur(), so that header goes by the session's rights with empty permissions.
BeyannamelerEkrani::BeyannamelerEkrani(Kapsayici &oturum, bool cop, const QString &durum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), cop_(cop) {
    setObjectName(QStringLiteral("beyannamelerEkrani"));
    setFocusPolicy(Qt::StrongFocus);
    // Only the cells change: the rows are made again in the same table.
    mesguller_ = new SatirMesgulleri(this);
    connect(mesguller_, &SatirMesgulleri::degisti, this, [this] {
        if (tablo_)
            satirlariKur();
    });
    // Taken from the route before the page is built, so the status box starts on it and the first
    // table is already filtered.
    suzgec_.durum = MhSuzgec::rotaDurumu(durum);
    // Gives an empty path when the user cancels, and then the remembered folder stays as it was.
    kayitYeriSor = [this](const QString &onerilen) {
        const QString yol = QFileDialog::getSaveFileName(window(), QStringLiteral("Belgeyi kaydet"),
                                                         QDir(dpxDosyaKlasoru()).filePath(onerilen));
        if (!yol.isEmpty())
            dpxDosyaKlasorunuHatirla(yol);
        return yol;
    };
    // The header scrolls with the page, within the page's margins, as every module's does.
    auto *baslikYeri = new QWidget;
    dizi_ = dpxDikeyDuzen(baslikYeri, 0, {18, 18, 18, 0});
    basligiKur();

    cerceve_ = rpSayfaCercevesi(this, dpxDikeyDuzen(this), oturum_, QStringLiteral("/muhasebe/beyannameler"),
                                QStringLiteral("Beyannameleri görüntüleme yetkiniz yok."),
                                QStringLiteral("mhGovde"), baslikYeri);

    auto *yeni = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this);
    // The key works while the focus is on this screen or inside it, which is why the screen itself
    // takes focus above; another open screen can use the same key.
    yeni->setContext(Qt::WidgetWithChildrenShortcut);
    connect(yeni, &QShortcut::activated, this, [this] {
        // In the trash, or where uploading goes through the browser, the key does nothing. The
        // returned task is dropped on purpose: a QCoro task starts at the call and runs on without
        // its handle.
        if (!cop_ && haklar().buradaYukle)
            yukle();
    });
    // Rights can come or go while the screen is open. izle() then starts the watch or ends it, and
    // the upload button follows.
    connect(&rpYetkiProvider(oturum_), &RpYetkiDurumu::degisti, this, [this] {
        basligiKur();
        izle();
    });
    izle();
}

BeyannamelerEkrani::~BeyannamelerEkrani() = default;

// The cast holds because tabloyuKur() stores a DpxTablo here or null. It is null while the list
// shows its empty text, so callers have to test it.
DpxTablo *BeyannamelerEkrani::tablo() const {
    return static_cast<DpxTablo *>(tablo_.data());
}

// Null without the right and until the first answer has come. The pointer leads into the watch's
// own state: use it at once and don't keep it across a co_await or a return to the event loop.
const MhBeyannameListesi *BeyannamelerEkrani::yanit() const {
    if (!izleme_ || !izleme_->durum().deger)
        return nullptr;
    return &*izleme_->durum().deger;
}

// Combines the session's rights with the permissions and accounts that came with the answer.
// Before an answer the permissions are empty, so the result can change when one arrives; goster()
// therefore rebuilds the header.
MhBeyannameHaklari BeyannamelerEkrani::haklar() const {
    const MhBeyannameListesi *l = yanit();
    // A lasting empty value, so that both branches of the choice below name an existing object.
    static const std::optional<QList<MhHesap>> yok;
    return MhBeyannameHaklari::hesapla(rpYetki(oturum_), l ? l->izinler : RpIzinler::bos(),
                                       l ? l->hesaplar : yok);
}

bool BeyannamelerEkrani::mesgulMu(qint64 id) const {
    return mesguller_->mesgul(id);
}

// The same list satir() draws its buttons from; a busy row offers none, as it shows "İşleniyor…"
// in their place.
QList<MhSatirEylemi> BeyannamelerEkrani::eylemler(const MhBeyanname &b) const {
    if (mesguller_->mesgul(b.id))
        return {};
    return mhSatirEylemleri(b, haklar(), cop_);
}

// Makes the header anew each time, because the button depends on the rights, on the answer's
// permissions and on cop_. The trash has no upload button; elsewhere it opens the form here or the
// web panel, by buradaYukle.
void BeyannamelerEkrani::basligiKur() {
    const MhBeyannameHaklari h = haklar();
    QList<QWidget *> eylemler;
    if (h.gor && h.duzenle && !cop_) {
        // The button's action can be called when the screen is already being taken down, so it
        // holds a guarded pointer and tests it.
        QPointer<BeyannamelerEkrani> ben(this);
        DpxDugme *d;
        if (h.buradaYukle) {
            d = new DpxDugme({.etiket = QStringLiteral("Beyanname Yükle"),
                              .simge = Ikon{0xf093},
                              .birincil = true,
                              .eylem =
                                  [ben] {
                                      if (ben)
                                          ben->yukle();
                                  },
                              .ipucu = QStringLiteral("PDF ya da görsel yükle (Ctrl+N)")});
        } else {
            d = new DpxDugme(
                {.etiket = QStringLiteral("Beyanname Yükle"),
                 .simge = Ikon{0xf35d},
                 .eylem = [] { siteyiAc(QStringLiteral("/muhasebe/beyannameler")); },
                 .ipucu = QStringLiteral("Yükleme web panelinde (muhasebeci akışı) — tarayıcıda açılır")});
        }
        d->setObjectName(QStringLiteral("mhYukle"));
        eylemler.append(d);
    }
    auto *yeni = new MuhasebeBaslik(
        oturum_, QStringLiteral("beyanname"),
        QStringLiteral("Muhasebecinizin yüklediği ve sizin eklediğiniz beyannameler"), eylemler);
    MuhasebeBaslik::yerlestir(dizi_, baslik_, yeni);
}

// Connects the screen to the answer for the current flag. It may be called again at any time: a
// watch that exists is reused, and without the right both watches are let go.
void BeyannamelerEkrani::izle() {
    if (!rpYetki(oturum_).muhasebeGor) {
        // No right: no request.
        izleme_.reset();
        izlemeler_[0].reset();
        izlemeler_[1].reset();
        // Direct children alone: hide() on a nested widget would keep it hidden after its parent
        // is shown again. This also hides the card from an earlier call, hence the show() below.
        for (QWidget *c : cerceve_->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            c->hide();
        auto *kart = cerceve_->findChild<QWidget *>(QStringLiteral("mhYetkisiz"));
        // Made once and found by its name later, so repeated changes of rights don't stack up
        // cards.
        if (!kart) {
            kart = rpYetkiKarti(QStringLiteral("Beyannameleri görüntüleme yetkiniz yok."));
            kart->setObjectName(QStringLiteral("mhYetkisiz"));
            cerceve_->layout()->addWidget(kart);
        }
        kart->show();
        return;
    }
    // Each flag's watch stays once made, so switching back shows its answer at once.
    std::shared_ptr<MhBeyannameSaglayici::Izleme> &iz = izlemeler_[cop_ ? 1 : 0];
    // The signal is connected just where the watch is made; connecting on each call would redraw
    // several times for one answer after a few switches.
    if (!iz) {
        iz = std::make_shared<MhBeyannameSaglayici::Izleme>(mhBeyannameProvider(oturum_).izle(cop_));
        // The flag this watch belongs to, kept by value. If the trash's answer changes while the
        // list is open, nothing is redrawn; izle() shows it on the next switch.
        const bool cop = cop_;
        connect(&iz->sinyal(), &SaglayiciSinyali::degisti, this, [this, cop] {
            if (cop == cop_)
                goster();
        });
    }
    izleme_ = iz;
    goster();
}

// Draws the watch's present state, be it loading, an answer or an error. It runs on each change of
// the visible watch and after each switch.
void BeyannamelerEkrani::goster() {
    if (!izleme_)
        return;
    const SaglayiciDurumu<MhBeyannameListesi> &d = izleme_->durum();
    // A new answer may sit where the old one was: its search texts are made again.
    metinlerinListesi_ = nullptr;
    // The builder reads *d.deger without a test, so it relies on the frame calling it just when
    // the second argument said there is a value.
    cerceve_->goster(d.yukleniyor, d.deger.has_value(), d.hata,
                     [this, &d]() -> QWidget * { return govde(*d.deger); });
    // After the frame, since the new answer may have brought other permissions.
    basligiKur();
}

// cop_ has to change before izle(), which chooses the watch by it. The filter is left as it is, so
// it applies to the other list too.
void BeyannamelerEkrani::copAyarla(bool cop) {
    if (cop == cop_)
        return;
    cop_ = cop;
    // izle() returns early without the right and never gets to the header there, so it is brought
    // up to date here.
    basligiKur();
    izle();
}

// The one way in for filter changes, from the search box, the selectors, the figures and
// "Temizle". An equal filter ends it at once, which also stops the echo from the search box.
void BeyannamelerEkrani::suzgecAyarla(MhSuzgec s) {
    if (s == suzgec_)
        return;
    // Stored before setText(): clearing "kdv" makes the box report the empty text, which then
    // equals suzgec_.q and returns above instead of building the table a second time.
    suzgec_ = std::move(s);
    if (arama_ && arama_->text() != suzgec_.q)
        arama_->setText(suzgec_.q);
    // The toolbar stands outside the card, so the search box keeps its focus and cursor while the
    // user types.
    tabloyuKur();
}

QList<MhBeyanname> BeyannamelerEkrani::gosterilenler() const {
    return gosterilen_;
}

// Builds the page for one answer: figures, notice, toolbar and the place for the card. It also
// points arama_, temizle_ and kartYeri_ at the new widgets, so it must set them before
// tabloyuKur() runs at its end.
QWidget *BeyannamelerEkrani::govde(const MhBeyannameListesi &l) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 12, {18, 0, 18, 18});
    const MhBeyannameOzet &o = l.ozet;
    QPointer<BeyannamelerEkrani> ben(this);
    // Makes the tap action of a figure: the status changes while the search text, type and file
    // choice stay, as nullopt leaves a part alone. The char pointer may be kept since literals
    // live as long as the program.
    const auto durumaGit = [ben](const char *durum) {
        return [ben, durum] {
            if (ben)
                ben->suzgecAyarla(ben->suzgec_.kopya(std::nullopt, QString::fromLatin1(durum)));
        };
    };
    QList<QWidget *> kutular{
        new DpxKpi({.simge = Ikon{0xf017},
                    .ton = DpxRenk::amber,
                    .baslik = QStringLiteral("Bekleyen"),
                    .deger = rpAdet(o.bekleyen),
                    .dokun = durumaGit("bekliyor"),
                    .not_ = QStringLiteral("Ödenmemiş beyanname")}),
        new DpxKpi(
            {.simge = Ikon{0xf071},
             .ton = o.geciken ? DpxRenk::kirmizi : DpxRenk::gri,
             .baslik = QStringLiteral("Geciken"),
             .deger = rpAdet(o.geciken),
             .degerRengi = o.geciken ? std::optional<QColor>(QColor::fromRgba(kKirmizi)) : std::nullopt,
             .dokun = durumaGit("gecikti"),
             .not_ = QStringLiteral("Son ödeme tarihi geçmiş")}),
        rpKpi(Ikon{0xf073}, DpxRenk::mavi, QStringLiteral("Bu Ay Son Ödeme"), rpAdet(o.buAy),
              QStringLiteral("Bu ay ödenmesi gereken")),
        rpKpi(Ikon{0xf53d}, DpxRenk::mor, QStringLiteral("Ödenecek Tutar"), crPara(o.odenecekTutar),
              o.tutarsizBekleyen > 0 ? QStringLiteral("%1 kayıtta tutar yok").arg(rpAdet(o.tutarsizBekleyen))
                                     : QStringLiteral("Bekleyenlerin toplamı"))};
    // By position in the list above: a box put in front would move these names to the wrong
    // figures.
    kutular[0]->setObjectName(QStringLiteral("mhKutuBekleyen"));
    kutular[1]->setObjectName(QStringLiteral("mhKutuGeciken"));
    d->addWidget(new RpIzgara(kutular, 200, 6));

    const MhBeyannameHaklari h = haklar();
    // The missing amounts make the total above too low, which matters for the list and not for the
    // trash. The hint about the pencil is added just for users who may edit.
    if (!cop_ && o.tutarsizBekleyen > 0) {
        QString metin =
            rpAdet(o.tutarsizBekleyen) +
            QStringLiteral(" bekleyen beyannamenin tutarı girilmemiş; \"Ödenecek tutar\" eksik olabilir.");
        if (h.duzenle)
            metin += QStringLiteral(" Satırdaki kalem simgesiyle tutar ve dönemi girebilirsiniz.");
        auto *bant = new RpBant({.ton = QStringLiteral("bilgi"), .metin = metin});
        bant->setObjectName(QStringLiteral("mhTutarsizBandi"));
        d->addWidget(bant);
    }

    // The filter toolbar.
    auto *arama = new DpxGirdi({.metin = suzgec_.q,
                                .ipucu = QStringLiteral("Başlık ya da açıklamada ara…"),
                                .degisti = [ben](const QString &q) {
                                    if (ben)
                                        ben->suzgecAyarla(ben->suzgec_.kopya(q));
                                }});
    arama->setObjectName(QStringLiteral("mhArama"));
    arama->setFixedWidth(240);
    // The line edit inside the input, which suzgecAyarla() writes to when the text changes from
    // elsewhere.
    arama_ = arama->alan();
    auto *durum = secici(
        140,
        {{"tumu", "Tüm durumlar"},
         {"bekliyor", "Bekliyor"},
         {"gecikti", "Gecikti"},
         {"odendi", "Ödendi"},
         {"iptal", "İptal"}},
        suzgec_.durum, [ben](const QString &v) {
            if (ben)
                ben->suzgecAyarla(ben->suzgec_.kopya(std::nullopt, v.isEmpty() ? QStringLiteral("tumu") : v));
        });
    durum->setObjectName(QStringLiteral("mhDurumSecici"));
    // The empty value in front stands for no type filter; the others come from the answer, so the
    // choices follow the server's types.
    MhEtiketler turler{{QString(), QStringLiteral("Tüm türler")}};
    turler.append(mhEtiketHaritasi(l.turler));
    auto *tur = secici(160, turler, suzgec_.tur, [ben](const QString &v) {
        if (ben)
            ben->suzgecAyarla(ben->suzgec_.kopya(std::nullopt, std::nullopt, v));
    });
    tur->setObjectName(QStringLiteral("mhTurSecici"));
    auto *dosya =
        secici(130, {{"tumu", "Dosya: tümü"}, {"var", "Dosyalı"}, {"yok", "Dosyasız"}}, suzgec_.dosya,
               [ben](const QString &v) {
                   if (ben)
                       ben->suzgecAyarla(ben->suzgec_.kopya(std::nullopt, std::nullopt, std::nullopt,
                                                            v.isEmpty() ? QStringLiteral("tumu") : v));
               });
    dosya->setObjectName(QStringLiteral("mhDosyaSecici"));
    auto *temizle = new DpxBaglanti(QStringLiteral("Temizle"), [ben] {
        if (ben)
            ben->suzgecAyarla(MhSuzgec{});
    });
    temizle->setObjectName(QStringLiteral("mhTemizle"));
    temizle_ = temizle;
    // The switch is handled from the event loop, after this handler has returned: copAyarla() can
    // build the page again and with it delete the very control that is still calling. The screen
    // may go in between, so ben is tested on both sides.
    auto *copSecim = new DpxMiniSecim<bool>(
        cop_, {{false, QStringLiteral("Beyannameler")}, {true, QStringLiteral("Çöp Kutusu")}},
        [ben](const bool &c) {
            if (ben)
                QMetaObject::invokeMethod(
                    ben,
                    [ben, c] {
                        if (ben)
                            ben->copAyarla(c);
                    },
                    Qt::QueuedConnection);
        });
    copSecim->setObjectName(QStringLiteral("mhCopSecimi"));
    d->addWidget(rpAracCubugu({arama, durum, tur, dosya, temizle}, {copSecim}));

    auto *kartYeri = dpxDikeyDuzen();
    d->addLayout(kartYeri);
    // A short list stands at the top; the room under it stays empty.
    d->addStretch(1);
    kartYeri_ = kartYeri;
    // The old card and table belong to the previous page. Forgetting them keeps tabloyuKur() from
    // hiding and deleting widgets that are no longer its own.
    kart_ = nullptr;
    tablo_ = nullptr;
    tabloyuKur();
    return w;
}

// Applies the filter to the loaded answer and puts a new card in place of the old one. Called by
// govde() for a new page and by suzgecAyarla() for each filter change.
void BeyannamelerEkrani::tabloyuKur() {
    const MhBeyannameListesi *l = yanit();
    // With no answer or no page yet the filter simply stays stored, and govde() applies it when it
    // builds the page.
    if (!l || !kartYeri_)
        return;
    if (temizle_)
        temizle_->setVisible(!suzgec_.bos());
    // The search texts are made once per answer and reused for each key. The address serves as the
    // mark of the list they belong to, and goster() clears it; texts and list must stay a pair, as
    // uygula() takes both.
    if (metinlerinListesi_ != l) {
        aramaMetinleri_ = MhSuzgec::aramaMetinleri(l->beyannameler);
        metinlerinListesi_ = l;
    }
    gosterilen_ = suzgec_.uygula(l->beyannameler, aramaMetinleri_);
    // Shown against loaded, for example "12 / 340 kayıt".
    const QString alt = rpAdet(gosterilen_.size()) + QStringLiteral(" / ") + rpAdet(l->beyannameler.size()) +
                        QStringLiteral(" kayıt");
    QWidget *icerik;
    if (gosterilen_.isEmpty()) {
        tablo_ = nullptr;
        // An answer with rows means the filter hid them; otherwise the trash or the list itself is
        // empty, and the text says which.
        const QString metin = !l->beyannameler.isEmpty() ? QStringLiteral("Süzgeçlere uyan beyanname yok.")
                              : cop_                     ? QStringLiteral("Çöp kutusu boş.")
                                                         : QStringLiteral("Henüz beyanname yok.");
        auto *bos = new DpxBos(Ikon{cop_ ? char32_t(0xf1f8) : char32_t(0xf15c)}, metin);
        bos->setObjectName(QStringLiteral("mhBos"));
        icerik = bos;
    } else {
        // Narrow enough for the room the shell leaves a 1100 px window, so the row buttons stay
        // in view; the actions ("Ödendi", edit, bin) take 156 px at most.
        auto *t = new DpxTablo(
            {DpxSutun::esnek(QStringLiteral("Beyanname"), 18), DpxSutun::esnek(QStringLiteral("Tür"), 12),
             DpxSutun::esnek(QStringLiteral("Dönem"), 11), DpxSutun::esnek(QStringLiteral("Tutar"), 12, true),
             DpxSutun::esnek(QStringLiteral("Son Ödeme"), 12), DpxSutun::esnek(QStringLiteral("Durum"), 9),
             DpxSutun::sabit(QStringLiteral("Dosya"), 64),
             DpxSutun::sabit(QStringLiteral("İşlemler"), 156, true)},
            kDpxDarPencereTabloGenisligi);
        t->setObjectName(QStringLiteral("mhTablo"));
        // The page does the scrolling, so the table has no scrolling of its own inside it.
        t->kendiKaydirirAyarla(false);
        tablo_ = t;
        icerik = t;
    }
    auto *baslik = cop_ ? new DpxKartBasligi(Ikon{0xf1f8}, QColor::fromRgba(Tema::Palet::gri500),
                                             QStringLiteral("Çöp Kutusu"), alt)
                        : new DpxKartBasligi(Ikon{0xf570}, QColor::fromRgba(Tema::Palet::mavi600),
                                             QStringLiteral("Beyanname Listesi"), alt);
    baslik->setObjectName(QStringLiteral("mhKartBasligi"));
    if (kart_) {
        // Out of the layout at once, so the new card takes its place in the same frame.
        kart_->hide();
        // Deleted from the event loop and not here, so a handler of the old card that is still
        // running keeps its object.
        kart_->deleteLater();
    }
    kart_ = new DpxKart(baslik, icerik);
    kartYeri_->addWidget(kart_);
    // Last, because it reads gosterilen_ and tablo_, both set above; with the empty text in the
    // card it does nothing.
    satirlariKur();
}

// Gives the present table its rows again without replacing it. A change of the busy marks ends
// here too, so the buttons of one row can switch while the card stays.
void BeyannamelerEkrani::satirlariKur() {
    if (DpxTablo *tablo = this->tablo()) {
        QList<double> opaklik;
        // One value per row, in the order of gosterilen_: cancelled declarations and the whole
        // trash are drawn faded at 0.6.
        for (const MhBeyanname &b : gosterilen_)
            opaklik << (cop_ || b.durum == u"iptal" ? 0.6 : 1.0);
        QPointer<BeyannamelerEkrani> ben(this);
        tablo->satirKurucuAyarla(
            int(gosterilen_.size()),
            [ben](int i) -> DpxSatir {
                // The table holds a function and may ask for a row after gosterilen_ has become
                // shorter; an index outside gives an empty row instead of a read past the end.
                if (!ben || i < 0 || i >= ben->gosterilen_.size())
                    return {};
                return ben->satir(ben->gosterilen_.at(i));
            },
            std::nullopt, opaklik);
    }
}

// Makes the eight cells of one row in the order of the columns in tabloyuKur(); a column added or
// moved there has to be changed here as well.
DpxSatir BeyannamelerEkrani::satir(const MhBeyanname &b) const {
    const MhBeyannameListesi *l = yanit();
    const MhEtiketler harita = mhEtiketHaritasi(l ? l->turler : MhEtiketler{});
    QList<DpxHucreSatiri> ad{{DpxParca::metin(b.baslik.isEmpty() ? QStringLiteral("Beyanname") : b.baslik,
                                              {.agirlik = QFont::DemiBold})}};
    if (!b.aciklama.isEmpty())
        ad.append({DpxParca::metin(b.aciklama, {.boyut = 11, .renk = QColor::fromRgba(kGri)})});
    const auto [arka, yazi] = mhTurRenkleri(b.tur);
    // The label sent with the declaration wins; the answer's type map is asked when that is empty.
    const QString turEtiketi = b.turEtiket.isEmpty() ? mhTurEtiketi(b.tur, &harita) : b.turEtiket;
    // A paid declaration shows what was paid: due 1.000 and paid 1.050 gives 1.050. With no paid
    // amount it shows the due one, and with neither a dash.
    const std::optional<double> tutar = b.durum == u"odendi" && b.odenenTutar ? b.odenenTutar : b.tutar;
    const QString donem = b.donemEtiketi();

    // The method is const but the buttons call members that change the screen, so the guarded
    // pointer needs the cast; nothing is changed while the row is made.
    QPointer<BeyannamelerEkrani> ben(const_cast<BeyannamelerEkrani *>(this));
    const bool mesgul = mesguller_->mesgul(b.id);
    DpxHucre dosya = DpxHucre::metin(QStringLiteral("—"), {.renk = QColor::fromRgba(Tema::Palet::gri400)});
    // A busy row keeps its file icon, grey and without an action, so the column doesn't jump while
    // the row is worked on.
    if (b.dosyaVar)
        dosya = DpxHucre::parca(DpxParca::dugme({.simge = Ikon{0xf1c1},
                                                 .eylem = mesgul ? std::function<void()>()
                                                                 : [ben, b] {
                                                                       if (ben)
                                                                           ben->dosyaAc(b);
                                                                   },
                                                 .ipucu = QStringLiteral("Dosyayı aç"),
                                                 .renk = QColor::fromRgba(mesgul ? Tema::Palet::gri300 : kKirmizi),
                                                 .ic = {8, 5, 8, 5}}));
    DpxHucre islemler;
    if (mesgul) {
        islemler = DpxHucre::metin(QStringLiteral("İşleniyor…"), {.renk = QColor::fromRgba(kGri)});
    } else {
        DpxHucreSatiri dugmeler;
        // Each action copies b, so a click works on the declaration that was drawn even when a new
        // answer has replaced gosterilen_ since. The order of the buttons is that of
        // mhSatirEylemleri().
        for (const MhSatirEylemi e : mhSatirEylemleri(b, haklar(), cop_)) {
            DpxParca::Dugme d{.ic = {8, 5, 8, 5}};
            // No default branch, so the compiler can warn when a new action is added and not drawn
            // here.
            switch (e) {
            case MhSatirEylemi::geriYukle:
                d.etiket = QStringLiteral("Geri Yükle");
                d.eylem = [ben, b] {
                    if (ben)
                        ben->geriYukle(b);
                };
                break;
            case MhSatirEylemi::odendi:
                d.etiket = QStringLiteral("Ödendi");
                d.simge = Ikon{0xf00c};
                d.eylem = [ben, b] {
                    if (ben)
                        ben->odendi(b);
                };
                break;
            case MhSatirEylemi::odenmedi:
                d.simge = Ikon{0xf0e2};
                d.ipucu = QStringLiteral("Ödemeyi geri al (Bekliyor'a döner)");
                d.eylem = [ben, b] {
                    if (ben)
                        ben->odenmedi(b);
                };
                break;
            case MhSatirEylemi::duzenle:
                d.simge = Ikon{0xf304};
                d.ipucu = QStringLiteral("Tutar, dönem, tür ve tarihleri düzenle");
                d.eylem = [ben, b] {
                    if (ben)
                        ben->duzenle(b);
                };
                break;
            case MhSatirEylemi::cope:
                d.simge = Ikon{0xf1f8};
                d.ipucu = QStringLiteral("Çöp kutusuna taşı");
                d.renk = QColor::fromRgba(kKirmizi);
                d.eylem = [ben, b] {
                    if (ben)
                        ben->cope(b);
                };
                break;
            }
            dugmeler.append(DpxParca::dugme(std::move(d)));
        }
        islemler = DpxHucre::satirlar({dugmeler});
    }
    return {DpxHucre::satirlar(ad),
            DpxHucre::pill({.metin = turEtiketi, .arka = arka, .yazi = yazi}),
            donem.isEmpty() ? DpxHucre(QStringLiteral("—")) : DpxHucre(donem),
            tutar ? DpxHucre(crPara(*tutar)) : DpxHucre(QStringLiteral("—")),
            sonOdemeHucresi(b),
            DpxHucre::pill(mhDurumRozeti(b.suzgecDurumu())),
            dosya,
            islemler};
}

// The key is the id in decimal, the same that islem() passes as anahtar, so a download and a row
// action on one declaration share a single mark.
void BeyannamelerEkrani::mesgulAyarla(qint64 id, bool mesgul) {
    mesguller_->isaretle(QString::number(id), mesgul);
}

namespace {

// Runs the request and turns its outcome into a value, so a failed request doesn't leave as an
// exception. istek is taken by value: it then lives in the coroutine's frame for as long as the
// request runs.
QCoro::Task<SatirYaniti> islemGonder(std::function<QCoro::Task<QString>()> istek) {
    SatirYaniti y;
    try {
        // Called inside the try, so a failure while the request is being started is reported like
        // one that comes from the server.
        QCoro::Task<QString> gorev = istek();
        y.mesaj = co_await std::move(gorev);
        y.sonuc = SatirSonucu::kaydedildi;
    } catch (...) {
        const std::exception_ptr hata = std::current_exception();
        // An open answer: the list shows whether it was done; the same action again keeps its id.
        y.sonuc = RpHata::den(hata).belirsiz() ? SatirSonucu::belirsiz : SatirSonucu::reddedildi;
        y.hata = rpHataMetni(hata);
    }
    co_return y;
}

} // namespace

// The common path of the row actions that ask at most one question: it fills in the settings and
// leaves the question, the sending, the busy mark and the messages to satirEylemi(). The arguments
// are values because the caller's row can be gone before the user answers.
QCoro::Task<> BeyannamelerEkrani::islem(MhBeyanname b, std::function<QCoro::Task<QString>()> istek,
                                        QString soruBasligi, QString soruDugmesi, DpxOnayAyari soru) {
    // The refresh holds the session and not the screen, so it doesn't depend on the screen being
    // open when the request ends.
    Kapsayici *oturum = &oturum_;
    SatirEylemiAyari ayar{.anahtar = QString::number(b.id),
                          .mesguller = mesguller_,
                          .soruBasligi = std::move(soruBasligi),
                          .soruDugmesi = std::move(soruDugmesi),
                          .soru = std::move(soru),
                          .gonder = [istek] { return islemGonder(istek); },
                          .hataBasligi = QStringLiteral("İşlem yapılamadı"),
                          .bildirimAlti = b.baslik,
                          .tazele =
                              [oturum] {
                                  rpTazele(*oturum);
                              }};
    const SatirSonucu s = co_await satirEylemi(window(), std::move(ayar));
    Q_UNUSED(s)
}

namespace {

// One request id per row action and declaration, kept while its outcome is open.
struct MhSatirKimlikleri {
    static constexpr bool kOturumaAit = true;
    explicit MhSatirKimlikleri(Kapsayici &) {}
    // Keyed by action and declaration, such as "cop:17" and "geri:17". Shared pointers let a
    // running request hold its identity whatever happens to the table.
    QHash<QString, std::shared_ptr<YazmaKimligi>> kimlikler;
    // The same key gives the same object again, so a repeated action reaches the identity its
    // first try used.
    std::shared_ptr<YazmaKimligi> al(const QString &anahtar) {
        auto &k = kimlikler[anahtar];
        if (!k)
            k = std::make_shared<YazmaKimligi>(mhIstekKimligi);
        return k;
    }
};

// Wraps a sender that needs a request id into one without arguments, as islem() expects. The
// identity is fetched from the session here, so it outlives this screen and a second try from a
// new one finds it.
template <class F>
std::function<QCoro::Task<QString>()> kimlikli(Kapsayici &oturum, QString anahtar, F gonder) {
    std::shared_ptr<YazmaKimligi> k = oturum.al<MhSatirKimlikleri>().al(anahtar);
    return [k, anahtar, gonder]() -> QCoro::Task<QString> {
        // The coroutine is a lambda without captures that takes what it needs as parameters.
        // Parameters are copied into the coroutine's frame, while captures stay in the lambda
        // object, which can be gone when the request resumes.
        return [](std::shared_ptr<YazmaKimligi> kimlik, QString a, F g) -> QCoro::Task<QString> {
            const QString id = kimlik->al(a);
            try {
                QString m = co_await g(id);
                // An empty exception pointer means success and closes the id, so the next use of
                // this action counts as a new request.
                kimlik->sonuc({});
                co_return m;
            } catch (...) {
                // The identity sees the error to decide whether the outcome is still open. It is
                // then thrown on, because islemGonder() needs it to tell a refusal from an
                // uncertain end.
                kimlik->sonuc(std::current_exception());
                throw;
            }
        }(k, anahtar, gonder);
    };
}

} // namespace

QCoro::Task<> BeyannamelerEkrani::cope(MhBeyanname b) {
    DpxOnayAyari a;
    a.metin = QStringLiteral("\"%1\" çöp kutusuna taşınır. Kayıt ve dosyası silinmez; Çöp Kutusu'ndan geri "
                             "yükleyebilirsiniz.")
                  .arg(b.baslik);
    a.tehlike = true;
    // The client is taken now and captured in place of the screen, so sending doesn't touch this
    // object.
    MuhasebeIstemci *c = &muhasebeIstemciProvider(oturum_);
    const qint64 id = b.id;
    // Not a coroutine itself: it reads its captures during the call and passes on the client's
    // task, so it needs no copies in a frame as the one in odenmedi() does.
    const auto gonder = [c, id](const QString &k) {
        return c->copeTasi(id, k);
    };
    std::function<QCoro::Task<QString>()> istek = kimlikli(oturum_, QStringLiteral("cop:%1").arg(id), gonder);
    co_await islem(b, std::move(istek), QStringLiteral("Beyanname çöp kutusuna taşınsın mı?"),
                   QStringLiteral("Çöpe taşı"), std::move(a));
}

// Undoes a payment after a question. When the payment was booked to an account, the question also
// says that the linked movement goes, with the account's name if it is known.
QCoro::Task<> BeyannamelerEkrani::odenmedi(MhBeyanname b) {
    DpxOnayAyari a;
    a.metin = QStringLiteral("\"%1\" yeniden \"Bekliyor\" durumuna döner.").arg(b.baslik);
    a.tehlike = true;
    if (b.finansHareketId > 0)
        a.maddeler << QStringLiteral("Ödeme kasa/banka hesabına işlenmişti") +
                          (b.odemeHesapAdi.isEmpty() ? QString()
                                                     : QStringLiteral(" (%1)").arg(b.odemeHesapAdi)) +
                          QStringLiteral("; bağlı hareket de kaldırılır.");
    MuhasebeIstemci *c = &muhasebeIstemciProvider(oturum_);
    const qint64 id = b.id;
    const auto gonder = [c, id](const QString &k) {
        // The client answers with a result object, so a coroutine is needed here to take the
        // message out of it. As in kimlikli(), its values go in as parameters, and k is copied
        // into ki.
        return [](MuhasebeIstemci *ci, qint64 i, QString ki) -> QCoro::Task<QString> {
            const MhIslemSonucu s = co_await ci->odenmedi(i, std::move(ki));
            co_return s.mesaj;
        }(c, id, k);
    };
    std::function<QCoro::Task<QString>()> istek =
        kimlikli(oturum_, QStringLiteral("odenmedi:%1").arg(id), gonder);
    co_await islem(b, std::move(istek), QStringLiteral("Ödeme geri alınsın mı?"), QStringLiteral("Geri al"),
                   std::move(a));
}

QCoro::Task<> BeyannamelerEkrani::geriYukle(MhBeyanname b) {
    MuhasebeIstemci *c = &muhasebeIstemciProvider(oturum_);
    const qint64 id = b.id;
    const auto gonder = [c, id](const QString &k) {
        return c->geriYukle(id, k);
    };
    std::function<QCoro::Task<QString>()> istek =
        kimlikli(oturum_, QStringLiteral("geri:%1").arg(id), gonder);
    // No question is passed, so its title, button and settings take their defaults.
    co_await islem(b, std::move(istek));
}

// The rights and the accounts are copied before the window opens: the answer behind yanit() can be
// replaced while the user fills it in. Without an answer the accounts are nullopt, which is not
// the same as an empty list.
QCoro::Task<> BeyannamelerEkrani::odendi(MhBeyanname b) {
    const MhBeyannameListesi *l = yanit();
    std::optional<QList<MhHesap>> hesaplar = l ? l->hesaplar : std::nullopt;
    const bool hak = haklar().hesabaIsle;
    co_await mhOdendiPenceresi(window(), oturum_, std::move(b), hak, std::move(hesaplar));
}

// The type map is built as a value here for the same reason, and moved into the form.
QCoro::Task<> BeyannamelerEkrani::duzenle(MhBeyanname b) {
    const MhBeyannameListesi *l = yanit();
    MhEtiketler harita = mhEtiketHaritasi(l ? l->turler : MhEtiketler{});
    co_await mhBeyannameFormu(window(), oturum_, std::move(b), std::move(harita));
}

QCoro::Task<> BeyannamelerEkrani::yukle() {
    // The same form as for editing, called without a declaration or a type map.
    co_await mhBeyannameFormu(window(), oturum_);
}

// Downloads the file, then saves or opens it. The busy test and the mark come before the first
// co_await, so a second click finds the row taken and starts no second download.
QCoro::Task<> BeyannamelerEkrani::dosyaAc(MhBeyanname b) {
    QPointer<BeyannamelerEkrani> ben(this);
    if (mesguller_->mesgul(b.id))
        co_return;
    mesgulAyarla(b.id, true);
    RpIndirme indirme;
    // Kept for later because C++ allows no co_await inside a catch block; the mark can also be
    // cleared in one place for both outcomes.
    std::exception_ptr hata;
    try {
        indirme = co_await muhasebeIstemciProvider(oturum_).dosyaIndir(b.id);
    } catch (...) {
        hata = std::current_exception();
    }
    // The screen may have been closed during the download; from here on members are used, so this
    // test must stay directly after the wait.
    if (!ben)
        co_return;
    mesgulAyarla(b.id, false);
    if (hata) {
        co_await dpxHata(window(), QStringLiteral("Dosya açılamadı"), rpHataMetni(hata));
        co_return;
    }
    // May ask for a place through kayitYeriSor. Its result is handled in order: an error, a saved
    // file, which gets a notice and is not opened, and a file to open.
    const MhBelgeSonucu s = mhBelgeYaz(indirme, b.id, kayitYeriSor);
    if (!s.hata.isEmpty()) {
        co_await dpxHata(window(), QStringLiteral("Dosya açılamadı"), s.hata);
        co_return;
    }
    if (s.kaydedildi) {
        dpxBildirim(window(), QStringLiteral("Belge kaydedildi"), {.alt = s.yol});
        co_return;
    }
    // fromLocalFile() escapes characters such as # that would otherwise cut the path short. If no
    // program takes the file, the message gives its path so the user can open it by hand.
    if (s.acilacak && !QDesktopServices::openUrl(QUrl::fromLocalFile(s.yol)))
        co_await dpxHata(window(), QStringLiteral("Dosya açılamadı"), s.yol);
}

} // namespace tarvix
