/*
 * Draws the drawer of one queued invoice and runs its actions. The panel starts from the list
 * row's summary, watches the detail, the options that carry the user's rights, and the permission
 * refusals, and rebuilds its whole body in ciz() whenever one of them signals. ciz() takes its
 * data from gosterilen(), so the row's values show at once and the detail's replace them later.
 * Buttons either start islemYap() or close the dialog with a value, which
 * fatKuyrukDetayPenceresi() hands back to its caller. Callbacks that touch the panel hold it
 * through a QPointer, because it can be gone by the time they run.
 */
#include "app/ekranlar/fatura/fat_kuyruk_detay.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/fatura/fat_durum.h"
#include "app/ekranlar/fatura/fat_kuyruk_islem.h"
#include "app/ekranlar/fatura/fat_kuyruk_parcalari.h"
#include "app/ekranlar/fatura/fat_liste_sorgusu.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/fatura/fat_yetki.h"
#include "app/ekranlar/finans/ortak/fin_cekmece.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_sayi.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/sarmali_duzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

QString paraMetni(double x, const QString &birim) {
    return crSayi(x, 2) + u' ' + paraSimgesi(birim);
}

// A dot in the tone's colour.
class Nokta : public QWidget {
public:
    // The fixed 8 by 8 size makes the ellipse drawn into rect() a circle.
    Nokta(QRgb renk, QWidget *ust) : QWidget(ust), renk_(renk) { setFixedSize(8, 8); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(renk_));
        p.drawEllipse(rect());
    }

private:
    QRgb renk_;
};

// One history entry: the dot takes the second colour of the pair fatTonRenkleri() gives for the
// event's tone, and sits at the top so that it stays beside the label when the message below
// wraps.
QWidget *olaySatiri(const FatKuyrukOlay &o, QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = dpxYatayDuzen(w, 8, {0, 2, 0, 2});
    d->addWidget(new Nokta(fatTonRenkleri(o.ton()).second, w), 0, Qt::AlignTop);
    auto *sag = new QVBoxLayout;
    sag->setSpacing(2);
    auto *ust_ = new QHBoxLayout;
    ust_->addWidget(fatYazi(o.etiket(), 12.5, gri800, w, QFont::Bold, false), 1);
    ust_->addWidget(fatYazi(crTarihSaat(o.zaman), 11.2, gri500, w, QFont::Normal, false));
    sag->addLayout(ust_);
    // An event without a message gets no second line. A message can be selected with the mouse, so
    // its text can be copied.
    if (!o.mesaj.isEmpty()) {
        QLabel *m = fatYazi(o.mesaj, 12, gri500, w);
        m->setTextInteractionFlags(Qt::TextSelectableByMouse);
        sag->addWidget(m);
    }
    d->addLayout(sag, 1);
    return w;
}

QWidget *bolumBasligi(const QString &baslik, const QString &sayi, QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *d = dpxYatayDuzen(w, 6, {0, 6, 0, 0});
    d->addWidget(fatYazi(baslik, 13.5, gri900, w, QFont::Bold, false));
    if (!sayi.isEmpty())
        d->addWidget(fatYazi(sayi, 11.5, gri500, w, QFont::Normal, false));
    d->addStretch(1);
    return w;
}

// Joins the parts that say something. Empty parts and the "—" placeholder are dropped, so {"A",
// "—", "B"} gives "A · B", and a list with nothing useful gives an empty text.
QString birlestir(const QStringList &parcalar) {
    QStringList l;
    for (const QString &p : parcalar)
        if (!p.isEmpty() && p != u"—")
            l << p;
    return l.join(QStringLiteral(" · "));
}

} // namespace

DpxTablo *fatKuyrukKalemTablosu(const QList<FatKuyrukKalem> &kalemler, const QString &paraBirimi,
                                QWidget *ust) {
    auto *t = new DpxTablo({DpxSutun::esnek(QStringLiteral("Ürün / Hizmet"), 3),
                            DpxSutun::sabit(QStringLiteral("Miktar"), 84, true),
                            DpxSutun::sabit(QStringLiteral("Birim fiyat"), 96, true),
                            DpxSutun::sabit(QStringLiteral("KDV"), 52, true),
                            DpxSutun::sabit(QStringLiteral("İskonto"), 70, true),
                            DpxSutun::sabit(QStringLiteral("Toplam"), 104, true)},
                           560, ust);
    t->setObjectName(QStringLiteral("fat-kuyruk-kalemler"));
    QList<DpxSatir> satirlar;
    for (const FatKuyrukKalem &k : kalemler) {
        // The unit follows the amount only when there is one, so no trailing space is left behind.
        const QString miktar = k.birim.isEmpty() ? dpxSay(k.miktar) : dpxSay(k.miktar) + u' ' + k.birim;
        // The cells must keep the order of the columns above. A missing name and a discount that
        // is not above zero both show as "—", and the percent sign stands before the rate, as
        // Turkish writes it.
        satirlar << DpxSatir{
            DpxHucre::metin(k.ad.isEmpty() ? QStringLiteral("—") : k.ad, {.enFazlaSatir = 2}),
            miktar,
            paraMetni(k.birimFiyat, paraBirimi),
            u'%' + dpxSay(k.kdvOrani),
            k.iskonto > 0 ? dpxSay(k.iskonto) : QStringLiteral("—"),
            DpxHucre::metin(paraMetni(k.toplam, paraBirimi), {.agirlik = QFont::DemiBold})};
    }
    t->satirlariAyarla(satirlar);
    return t;
}

// At most one of vkn and q is filled: the title is searched only when the tax number is empty, so
// a title spelled differently cannot narrow a search by number.
QString fatKuyrukAramaRotasi(const FatKuyrukOzet &o) {
    FatListeSorgusu s;
    s.yon = QStringLiteral("giden");
    s.vkn = o.aliciVkn;
    s.q = o.aliciVkn.isEmpty() ? o.aliciUnvan : QString();
    s.donem = QStringLiteral("son_3_ay");
    s.siralama = QStringLiteral("olusturma_azalan");
    return s.rotaya();
}

// The id for the detail watch is read from ozet_, not from the parameter, which has been moved
// from by then. This relies on ozet_ being declared before detay_ in the class, since members are
// initialised in declaration order.
FatKuyrukDetayPaneli::FatKuyrukDetayPaneli(Kapsayici &oturum, FatKuyrukOzet ozet, QWidget *ust)
    : QWidget(ust), oturum_(oturum), ozet_(std::move(ozet)),
      detay_(fatKuyrukDetayProvider(oturum).izle(ozet_.id)),
      secenekler_(fatSeceneklerProvider(oturum).izle(0)) {
    setObjectName(QStringLiteral("fat-kuyruk-detay"));
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    // Three sources can change what is shown: the detail itself, the options with the user's
    // rights, and a permission refusal. All lead to the same full redraw.
    connect(&detay_.sinyal(), &SaglayiciSinyali::degisti, this, &FatKuyrukDetayPaneli::ciz);
    connect(&secenekler_.sinyal(), &SaglayiciSinyali::degisti, this, &FatKuyrukDetayPaneli::ciz);
    connect(&yetkiReddiProvider(oturum), &YetkiReddi::degisti, this, &FatKuyrukDetayPaneli::ciz);
    ciz();
}

FatKuyrukDetayPaneli::~FatKuyrukDetayPaneli() = default;

// Also the summary handed to an action, so an action started after the detail arrived works on the
// newer state, not on the row the drawer was opened from.
FatKuyrukOzet FatKuyrukDetayPaneli::gosterilen() const {
    const auto &d = detay_.durum();
    return d.deger ? d.deger->ozet : ozet_;
}

QStringList FatKuyrukDetayPaneli::dugmeEtiketleri() const {
    QStringList l;
    // Reads the labels from the built button row, found by its object name, so the result is what
    // the drawer really shows. Without a body or such a row the list is empty.
    if (auto *satir = govde_ ? govde_->findChild<QWidget *>(QStringLiteral("fin-cekmece-dugmeler")) : nullptr)
        for (DpxDugme *d : satir->findChildren<DpxDugme *>())
            l << d->etiket();
    return l;
}

// The key is taken by value because the coroutine outlives the call that started it; a reference
// could dangle after the first co_await.
QCoro::Task<> FatKuyrukDetayPaneli::islemYap(QString islem) {
    QPointer<FatKuyrukDetayPaneli> ben(this);
    const std::optional<FatKuyrukIslemSonucu> sonuc =
        co_await fatKuyrukIslemPenceresi(this, oturum_, islem, gosterilen());
    // The panel may have been deleted or hidden while the action window was open, so ben is tested
    // before any member is used. An empty sonuc ends here too; only a finished "taslak" goes on to
    // the information window.
    if (ben && sonuc && islem == u"taslak" && isVisible())
        co_await fatKuyrukTaslakBilgisi(this, *sonuc);
}

// Builds a complete new body and swaps it in at the end, instead of updating widgets in place. The
// content is filled from top to bottom: badges, warnings, the label and value rows, then lines and
// history.
void FatKuyrukDetayPaneli::ciz() {
    const auto &d = detay_.durum();
    const FatKuyrukOzet o = gosterilen();
    const std::optional<FatKuyrukDetay> &detay = d.deger;
    // While a new attempt is loading, the earlier error is held back; the spinner among the badges
    // stands in for it.
    const bool hataVar = d.hata && !d.yukleniyor;
    QPointer<FatKuyrukDetayPaneli> ben(this);

    auto *icerik = new QWidget;
    auto *dizi = dpxDikeyDuzen(icerik, 10);
    auto *rozetler = new QWidget(icerik);
    auto *rd = new SarmaliDuzen(6, 4, false, rozetler);
    rd->setContentsMargins(0, 0, 0, 0);
    rd->addWidget(new FatRozet(fatKuyrukDurumRozeti(o), rozetler));
    if (o.tyeUyarisi())
        rd->addWidget(new FatRozet(fatKuyrukTyeRozeti(), rozetler));
    if (!o.belgeTipi.isEmpty())
        rd->addWidget(
            new FatRozet(FatRozet::ton(o.belgeTipi, QStringLiteral("muted"), Ikon{0xf15b}), rozetler));
    if (!o.kaynak.isEmpty())
        rd->addWidget(new FatRozet(FatRozet::ton(o.kaynak, QStringLiteral("muted"), Ikon{0xf2f6}), rozetler));
    if (d.yukleniyor)
        rd->addWidget(new DpxDonenSimge(14, mavi600, rozetler));
    dizi->addWidget(rozetler);
    // An issued item may still carry the error of an earlier attempt, which no longer matters, so
    // it is left out for "kesildi".
    if (!o.sonHata.isEmpty() && o.durum != u"kesildi")
        dizi->addWidget(new FatNot(o.sonHata, QStringLiteral("hata"), icerik));
    if (o.tyeUyarisi()) {
        dizi->addWidget(new FatNot(fatKuyrukTyeMetni(o), QStringLiteral("uyari"), icerik));
        // The search is offered only in the "kontrol" state; the other states with the warning get
        // the explanation alone.
        if (o.durum == u"kontrol") {
            // Worked out now and captured by value, since o is a local copy that is gone when the
            // button is clicked. Clicking closes the drawer with this text as its result.
            const QString rota = fatKuyrukAramaRotasi(o);
            auto *ara =
                new DpxDugme({.etiket = QStringLiteral("Giden faturalarda ara"),
                              .simge = Ikon{0xf002},
                              .eylem =
                                  [ben, rota] {
                                      if (ben)
                                          dpxDiyalogKapat(ben, rota);
                                  },
                              .ipucu = QStringLiteral("Son 3 ayın giden faturaları bu alıcıya göre süzülür")},
                             icerik);
            ara->setObjectName(QStringLiteral("fat-kuyruk-ara"));
            dizi->addWidget(ara, 0, Qt::AlignLeft);
        }
    }
    // An error can stand beside an older detail. The wording tells the two cases apart:
    // "tazelenemedi" when earlier data is still shown below, "alınamadı" when none ever came.
    if (hataVar) {
        auto *satir = new QWidget(icerik);
        auto *sd = dpxYatayDuzen(satir);
        sd->addWidget(new FatNot((detay ? QStringLiteral("Ayrıntılar tazelenemedi: ")
                                        : QStringLiteral("Ayrıntılar alınamadı: ")) +
                                     fatHataMetni(d.hata),
                                 QStringLiteral("hata"), satir),
                      1);
        // The retry needs only the session and the id, so it captures these and not the panel.
        Kapsayici *oturum = &oturum_;
        const qint64 id = o.id;
        sd->addWidget(new DpxDugme({.etiket = QStringLiteral("Tekrar dene"),
                                    .eylem =
                                        [oturum, id] {
                                            fatKuyrukDetayProvider(*oturum).yenile(id);
                                        }}),
                      0, Qt::AlignTop);
        dizi->addWidget(satir);
    }

    // Emptied before the rows are added again; otherwise satirlar() would return the rows of every
    // earlier drawing as well.
    satirlar_.clear();
    // Adds a row to the screen and records the same pair in satirlar_, which keeps the two in
    // step. Rows should be added through it alone.
    const auto kv = [&](const QString &etiket, const QString &deger, bool kalin = false) {
        satirlar_ << std::pair{etiket, deger};
        dizi->addWidget(new FatKv(etiket, deger, nullptr, kalin, icerik));
    };
    kv(QStringLiteral("Alıcı"), o.aliciUnvan, true);
    kv(QStringLiteral("VKN / TCKN"), o.aliciVkn);
    // Until the detail is there the scenario is an empty text, which birlestir() drops, so the row
    // shows the document type by itself.
    kv(QStringLiteral("Belge"),
       birlestir({o.belgeTipi, detay ? fatSenaryoEtiketi(detay->senaryo) : QString()}));
    if (detay && !detay->faturaTipi.isEmpty())
        kv(QStringLiteral("Fatura tipi"), fatTipEtiketi(detay->faturaTipi));
    kv(QStringLiteral("Fatura tarihi"), o.faturaTarihi.isEmpty() ? QString() : crTarih(o.faturaTarihi));
    // Base and tax exist only in the detail. They are left out until then, so that a zero is not
    // taken for a real amount.
    if (detay) {
        kv(QStringLiteral("Matrah"), crPara(detay->matrah, o.paraBirimi));
        kv(QStringLiteral("KDV"), crPara(detay->kdv, o.paraBirimi));
    }
    kv(QStringLiteral("Tutar"), crPara(o.tutar, o.paraBirimi), true);
    if (!o.faturaNo.isEmpty())
        kv(QStringLiteral("Fatura no"), o.faturaNo, true);
    kv(QStringLiteral("Kaynak"), o.kaynak);
    if (detay && !detay->webSiparisNo.isEmpty())
        kv(QStringLiteral("Site siparişi"), detay->webSiparisNo);
    if (detay && !detay->teklifNo.isEmpty())
        kv(QStringLiteral("Teklif no"), detay->teklifNo);
    if (detay && !detay->kullanici.isEmpty())
        kv(QStringLiteral("Oluşturan"), detay->kullanici);
    kv(QStringLiteral("Oluşturma"), crTarihSaat(o.olusturma));
    kv(QStringLiteral("Deneme"), birlestir({fatKuyrukDenemeMetni(o), fatKuyrukZamanMetni(o)}));
    if (detay && !detay->notu.isEmpty())
        kv(QStringLiteral("Not"), detay->notu);
    if (detay && !detay->iptalNedeni.isEmpty())
        kv(QStringLiteral("İptal nedeni"), detay->iptalNedeni);

    // The large spinner is for the first load only. With an error and no detail, neither branch
    // runs, because the error row above already explains the gap.
    if (!detay && !hataVar) {
        dizi->addWidget(new DpxDonenSimge(22, mavi600, icerik), 0, Qt::AlignHCenter);
    } else if (detay) {
        dizi->addWidget(
            bolumBasligi(QStringLiteral("Kalemler"), QString::number(detay->kalemler.size()), icerik));
        if (detay->kalemler.isEmpty())
            dizi->addWidget(new DpxKart(new DpxBos(Ikon{0xf03a}, QStringLiteral("Kalem bilgisi yok."))));
        else
            dizi->addWidget(new DpxKart(fatKuyrukKalemTablosu(detay->kalemler, o.paraBirimi)));
        dizi->addWidget(
            bolumBasligi(QStringLiteral("Geçmiş"), QString::number(detay->gecmis.size()), icerik));
        if (detay->gecmis.isEmpty())
            dizi->addWidget(fatYazi(QStringLiteral("Kayıt yok."), 12, gri500, icerik));
        for (const FatKuyrukOlay &olay : detay->gecmis)
            dizi->addWidget(olaySatiri(olay, icerik));
    }

    QList<QWidget *> dugmeler;
    // The id is captured by value and leaves the drawer as a qint64. The type matters: the queue
    // screen takes a text result as a route and a number as an invoice id.
    if (o.eFaturaId) {
        const qint64 id = *o.eFaturaId;
        dugmeler << new DpxDugme(
            {.etiket = QStringLiteral("Faturayı aç"), .simge = Ikon{0xf15c}, .eylem = [ben, id] {
                 if (ben)
                     dpxDiyalogKapat(ben, QVariant::fromValue<qint64>(id));
             }});
    }
    const auto &sec = secenekler_.durum();
    // Two conditions meet here: the user's create right, and below it the actions listed in the
    // item's own eylemler. Until the options have loaded, the right is worked out from a default
    // FatIzinler.
    const bool kes = fatYetki(oturum_, sec.deger ? sec.deger->izinler : FatIzinler{}).kes;
    if (kes)
        for (const QString &islem : o.eylemler.liste()) {
            // Any key other than the first three gets the cancel label, which fits because liste()
            // yields "iptal" as its only other key. A new action needs its own branch here.
            const QString etiket = islem == u"dene"     ? QStringLiteral("Şimdi dene")
                                   : islem == u"gonder" ? QStringLiteral("Gönder")
                                   : islem == u"taslak" ? QStringLiteral("Taslağa çevir")
                                                        : QStringLiteral("İptal et");
            // "dene" alone is the primary button and has an icon. The task returned by islemYap()
            // is dropped in the callback; a QCoro task starts at once and runs on without its
            // handle.
            auto *b = new DpxDugme({.etiket = etiket,
                                    .simge = islem == u"dene" ? Ikon{0xf021} : Ikon{},
                                    .birincil = islem == u"dene",
                                    .eylem = [ben, islem] {
                                        if (ben)
                                            ben->islemYap(islem);
                                    }});
            b->setObjectName(QStringLiteral("fat-kuyruk-eylem-") + islem);
            dugmeler << b;
        }
    // Added last and without a condition, so the row has at least this button. It closes without a
    // value, which the caller sees as an invalid QVariant.
    dugmeler << new DpxDugme({.etiket = QStringLiteral("Kapat"), .eylem = [ben] {
                                  if (ben)
                                      dpxDiyalogKapat(ben);
                              }});

    QStringList alt;
    if (!o.aliciUnvan.isEmpty())
        alt << o.aliciUnvan;
    if (!o.belgeTipi.isEmpty())
        alt << o.belgeTipi;
    auto *yeni = new FinCekmeceGovde({.baslik = QStringLiteral("Kuyruk #") + QString::number(o.id),
                                      .altBaslik = alt.join(QStringLiteral(" · ")),
                                      .icerik = icerik,
                                      .dugmeler = dugmeler},
                                     this);
    if (govde_) {
        // The old body's layout item is ours to delete.
        delete layout()->replaceWidget(govde_, yeni);
        // The click that led to this redraw may come from a button inside the old body, so the
        // body is hidden now and deleted only when control is back in the event loop.
        govde_->hide();
        govde_->deleteLater();
    } else {
        layout()->addWidget(yeni);
    }
    // Set last, because the block above still needs the old pointer.
    govde_ = yeni;
}

// The summary is taken by value and moved into the panel, so the caller's row may vanish while the
// drawer is open. The panel is made without a parent and handed to finCekmece(), whose result is
// passed on unchanged.
QCoro::Task<QVariant> fatKuyrukDetayPenceresi(QWidget *baglam, Kapsayici &oturum, FatKuyrukOzet ozet) {
    auto *panel = new FatKuyrukDetayPaneli(oturum, std::move(ozet));
    const QVariant sonuc = co_await finCekmece(baglam, panel, 640);
    co_return sonuc;
}

} // namespace tarvix
