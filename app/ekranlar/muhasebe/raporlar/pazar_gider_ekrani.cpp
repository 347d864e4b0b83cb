/*
 * Draws the marketplace expenses page from the controller's state and passes the user's actions to
 * it. The constructor builds a fixed frame of header, thin progress bar, error line, band of open
 * writes and body, and connects degisti to ciz, which refills those places whenever the controller
 * changes. The first showing starts the load. Actions run as coroutines: they ask the user where
 * needed, await the controller, and report through sonucBildir or through the window that sent the
 * body. Widgets are replaced during these waits, so callbacks hold a QPointer to the screen and
 * copies of their data.
 */
#include "app/ekranlar/muhasebe/raporlar/pazar_gider_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/muhasebe/raporlar/pazar_gider_pencereleri.h"
#include "app/ekranlar/muhasebe/raporlar/rapor_okuyucular.h"
#include "app/ekranlar/muhasebe/raporlar/rp_parcalar.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_tablo.h"
#include "app/kit/dpx_tarih_araligi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/sarmali_duzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

using namespace Tema::Palet;

DpxYaziStili kalin() {
    return {.agirlik = QFont::Bold};
}

// Empties a layout for refilling. takeAt hands over the item, which is deleted here, while its
// widget is hidden at once and deleted later: a redraw can be started by a click on one of these
// very buttons, and deleting it directly would destroy it while its handler is still running.
void bosalt(QLayout *l) {
    while (QLayoutItem *i = l->takeAt(0)) {
        if (i->widget()) {
            i->widget()->hide();
            i->widget()->deleteLater();
        }
        delete i;
    }
}

// Gives the table, or an empty notice in its place. The unused table is deleted here, so a caller
// must fill and name it beforehand and must not touch it after the call.
QWidget *tabloYada(QWidget *ust, bool bos, const QString &bosMetni, DpxTablo *tablo) {
    if (!bos)
        return tablo;
    delete tablo;
    return new DpxBos(Ikon{0xf07a}, bosMetni, ust);
}

} // namespace

PazarGiderEkrani::PazarGiderEkrani(Kapsayici &oturum, QString bas, QString bit, QWidget *ust)
    : QWidget(ust), oturum_(oturum),
      denetleyici_(new PazarGiderDenetleyici(oturum, std::move(bas), std::move(bit), this)) {
    setObjectName(QStringLiteral("pazarGiderEkrani"));
    auto *kok = dpxDikeyDuzen(this);
    auto *kaydirma = dpxKaydirmaAlani(this);
    auto *sayfa = new QWidget;
    sayfa_ = dpxDikeyDuzen(sayfa, 14, {20, 20, 20, 20});
    baslikYeri_ = new QWidget(sayfa);
    dpxDikeyDuzen(baslikYeri_);
    sayfa_->addWidget(baslikYeri_);
    // The thin bar keeps its room while idle, so nothing below it moves when a load starts.
    cubuk_ = dpxMesgulCizgisi(2, sayfa);
    auto *cubukYeri = new QWidget(sayfa);
    cubukYeri->setFixedHeight(2);
    auto *cy = dpxDikeyDuzen(cubukYeri);
    cy->addWidget(cubuk_);
    sayfa_->addWidget(cubukYeri);
    hataYazisi_ = dpxPikselEtiketi(QString(), 13, QFont::Normal, kirmizi600, sayfa);
    hataYazisi_->setObjectName(QStringLiteral("pgHata"));
    hataYazisi_->setWordWrap(true);
    hataYazisi_->hide();
    sayfa_->addWidget(hataYazisi_);
    bant_ = new QWidget(sayfa);
    bant_->setObjectName(QStringLiteral("pgBelirsiz"));
    dpxDikeyDuzen(bant_, 8);
    sayfa_->addWidget(bant_);
    govde_ = new QWidget(sayfa);
    dpxDikeyDuzen(govde_, 14);
    sayfa_->addWidget(govde_, 1);
    kaydirma->setWidget(sayfa);
    kok->addWidget(kaydirma);
    connect(denetleyici_, &PazarGiderDenetleyici::degisti, this, &PazarGiderEkrani::ciz);
    // The first drawing has no data yet, so it shows the waiting state until showEvent starts the
    // load.
    ciz();
}

PazarGiderEkrani::~PazarGiderEkrani() = default;

// Loads at the first showing only; coming back to the page keeps what is there. The flag is set
// before the call, and the task is not awaited, since its progress arrives through degisti.
void PazarGiderEkrani::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    if (!yuklendi_) {
        yuklendi_ = true;
        denetleyici_->yukle();
    }
}

QString PazarGiderEkrani::donemEtiketi() const {
    return azTarih(denetleyici_->bas()) + QStringLiteral(" – ") + azTarih(denetleyici_->bit());
}

// Rebuilds the header only when something it shows has changed, while ciz runs at every signal.
// Whatever new state the header comes to depend on must be added to imza, or the old buttons stay.
void PazarGiderEkrani::basligiKur() {
    const auto &v = denetleyici_->veri();
    const bool yazar = v && v->yazabilir;
    const bool mesgul = denetleyici_->yaziyor();
    // The parts are the period label, the right to write and the running write: for a user who may
    // write, with nothing under way, it ends in "|1|0".
    const QString imza = donemEtiketi() + u'|' + QString::number(yazar) + u'|' + QString::number(mesgul);
    if (imza == cizilenBaslik_)
        return;
    cizilenBaslik_ = imza;
    QList<QWidget *> eylemler;
    QPointer<PazarGiderEkrani> ben(this);
    auto *donem = new DpxDugme({.etiket = donemEtiketi(), .simge = Ikon{0xf073}, .eylem = [ben] {
                                    if (ben)
                                        ben->donemSec();
                                }});
    donem->setObjectName(QStringLiteral("pg-donem"));
    eylemler << donem;
    // The right to write comes with the data, so these two buttons are missing until the first
    // load has succeeded.
    if (yazar) {
        auto *toplu = new DpxDugme(
            {.etiket = mesgul ? QStringLiteral("Aktarılıyor…") : QStringLiteral("Excel'den yapıştır"),
             .simge = Ikon{0xf0ea},
             .eylem = [ben] {
                 if (ben)
                     ben->topluAktar();
             }});
        toplu->setObjectName(QStringLiteral("pg-toplu"));
        // Either button is disabled by any running write, as the controller takes one at a time;
        // both labels change as well, whichever write it is.
        toplu->setEnabled(!mesgul);
        auto *ekle = new DpxDugme(
            {.etiket = mesgul ? QStringLiteral("Kaydediliyor…") : QStringLiteral("Reklam harcaması ekle"),
             .simge = Ikon{0xf067},
             .birincil = true,
             .eylem = [ben] {
                 if (ben)
                     ben->harcamaEkle();
             }});
        ekle->setObjectName(QStringLiteral("pg-harcama-ekle"));
        ekle->setEnabled(!mesgul);
        eylemler << toplu << ekle;
    }
    bosalt(baslikYeri_->layout());
    baslikYeri_->layout()->addWidget(new DpxModulBaslik(
        {.simge = Ikon{0xf07a},
         .baslik = QStringLiteral("Pazaryeri Giderleri"),
         .altBaslik = QStringLiteral("Komisyon, kargo, reklam ve diğer kesintilerin dönem özeti"),
         .eylemler = eylemler},
        baslikYeri_));
}

// Redraws the page from the controller alone. The band and the body are emptied and built again at
// each call, so no widget inside them may be kept between calls.
void PazarGiderEkrani::ciz() {
    basligiKur();
    const auto &v = denetleyici_->veri();
    // The thin bar is for reloads over visible data; the first load has its own bar in the body.
    cubuk_->setVisible(denetleyici_->yukleniyor() && v);
    hataYazisi_->setText(denetleyici_->hata());
    // The same split holds for errors: with data the text stands above it, without data the body
    // shows it together with a retry button.
    hataYazisi_->setVisible(!denetleyici_->hata().isEmpty() && v);
    // The writes whose outcome is open: only "stored" or the same again.
    bosalt(bant_->layout());
    QPointer<PazarGiderEkrani> ben(this);
    for (const QString &anahtar : denetleyici_->acikYazmalar()) {
        auto *satir = new QWidget(bant_);
        satir->setObjectName(QStringLiteral("belirsiz:") + anahtar);
        satir->setAttribute(Qt::WA_StyledBackground);
        // In a Qt style sheet a colon after a name starts a pseudo-state, so the selector uses
        // underscores and the row is renamed to match: "belirsiz:pg:harcama" becomes
        // "belirsiz_pg_harcama". If the two differed, the row would lose its frame.
        satir->setStyleSheet(QStringLiteral("#%1{background:%2;border:1px solid %3;border-radius:10px;}")
                                 .arg(satir->objectName().replace(u':', u'_'), Tema::stilRengi(amber50),
                                      Tema::stilRengi(amber200)));
        satir->setObjectName(satir->objectName().replace(u':', u'_'));
        auto *d = dpxYatayDuzen(satir, -1, {12, 8, 12, 8});
        auto *m =
            dpxPikselEtiketi(PazarGiderDenetleyici::yazmaAdi(anahtar) +
                                 QStringLiteral(": sonucu belirsiz. Listede görünüyorsa kaydedildi sayın; "
                                                "görünmüyorsa aynısını yeniden gönderin."),
                             12, QFont::Normal, amber800, satir);
        m->setWordWrap(true);
        d->addWidget(m, 1);
        // The key is captured by value because the click comes long after the loop has ended.
        auto *say = new DpxDugme({.etiket = QStringLiteral("Kaydedildi say"), .eylem = [ben, anahtar] {
                                      if (ben)
                                          ben->denetleyici_->kaydedildiSay(anahtar);
                                  }});
        auto *yeniden =
            new DpxDugme({.etiket = QStringLiteral("Aynısını yeniden gönder"), .eylem = [ben, anahtar] {
                              if (!ben)
                                  return;
                              // The coroutine gets the pointer and key as parameters, which are
                              // copied into its frame. Captures would live in the button's
                              // callback, and the redraw that starts with the resend removes that
                              // button while the answer is still awaited.
                              [](QPointer<PazarGiderEkrani> e, QString k) -> QCoro::Task<> {
                                  const PazarGiderDenetleyici::Sonuc s =
                                      co_await e->denetleyici_->yenidenGonder(k);
                                  if (e)
                                      co_await e->sonucBildir(s, PazarGiderDenetleyici::yazmaAdi(k));
                              }(ben, anahtar);
                          }});
        // Neither way of settling an open write is offered while another write is being sent.
        say->setEnabled(!denetleyici_->yaziyor());
        yeniden->setEnabled(!denetleyici_->yaziyor());
        d->addWidget(say);
        d->addWidget(yeniden);
        bant_->layout()->addWidget(satir);
    }
    // An empty but visible band would still cost the page layout one more 14 px gap.
    bant_->setVisible(bant_->layout()->count() > 0);
    bosalt(govde_->layout());
    if (!v) {
        // The error box needs both an error and no running load. A retry clears the error and
        // starts loading, so the next redraw switches to the progress bar; the state before the
        // first load ends there too.
        if (!denetleyici_->hata().isEmpty() && !denetleyici_->yukleniyor()) {
            auto *kutu = new QWidget(govde_);
            auto *kd = new QVBoxLayout(kutu);
            kd->setAlignment(Qt::AlignCenter);
            auto *m = dpxPikselEtiketi(denetleyici_->hata(), 13, QFont::Normal, kirmizi600, kutu);
            m->setWordWrap(true);
            m->setAlignment(Qt::AlignCenter);
            kd->addWidget(m);
            auto *tekrar = new DpxDugme({.etiket = QStringLiteral("Yeniden dene"), .eylem = [ben] {
                                             if (ben)
                                                 ben->denetleyici_->yukle();
                                         }});
            tekrar->setObjectName(QStringLiteral("pgYenidenDene"));
            kd->addWidget(tekrar, 0, Qt::AlignCenter);
            govde_->layout()->addWidget(kutu);
        } else {
            auto *bar = new QProgressBar(govde_);
            // A range from 0 to 0 makes the bar run without a percentage, as the length of the
            // load is unknown.
            bar->setRange(0, 0);
            bar->setFixedSize(160, 4);
            bar->setTextVisible(false);
            // QLayout itself offers neither an aligned addWidget nor addStretch, so the cast
            // relies on govde_ having a vertical box layout.
            static_cast<QVBoxLayout *>(govde_->layout())->addWidget(bar, 0, Qt::AlignCenter);
        }
        static_cast<QVBoxLayout *>(govde_->layout())->addStretch(1);
        return;
    }
    govde_->layout()->addWidget(icerik(*v));
}

// Builds the whole body for one answer: totals, match suggestions, then the breakdown, advertising
// and expense tables. v belongs to the controller and is replaced by the next load, so callbacks
// made here copy the record they need and never refer into v.
QWidget *PazarGiderEkrani::icerik(const PgGiderVerisi &v) {
    auto *w = new QWidget(govde_);
    auto *d = dpxDikeyDuzen(w, 14);
    QPointer<PazarGiderEkrani> ben(this);
    const bool mesgul = denetleyici_->yaziyor();
    auto *kutular = new QWidget(w);
    auto *kd = new SarmaliDuzen(10, 10, false, kutular);
    for (const auto &[simge, baslik, ton, deger] :
         {std::tuple{char32_t(0xf570), QStringLiteral("Gelen fatura (matrah)"), DpxRenk::mavi,
                     v.toplamGelen()},
          std::tuple{char32_t(0xf555), QStringLiteral("Net gider"), DpxRenk::kirmizi, v.toplamGider()},
          std::tuple{char32_t(0xf201), QStringLiteral("Ciro"), DpxRenk::yesil, v.toplamCiro()}}) {
        QWidget *k = rpKpi(Ikon{simge}, ton, baslik, azPara(deger));
        k->setFixedWidth(240);
        kd->addWidget(k);
    }
    d->addWidget(kutular);

    // Suggestions are there to be clicked, so a user who may not write does not see them.
    if (!v.oneriler.isEmpty() && v.yazabilir) {
        auto *oneriler = new QWidget(w);
        auto *od = new SarmaliDuzen(8, 8, false, oneriler);
        for (const PgOneri &o : v.oneriler) {
            auto *b = new DpxDugme({.etiket = o.ad + QStringLiteral(" → ") + o.pazaryeri,
                                    .simge = Ikon{0xf0c1},
                                    .eylem = [ben, o] {
                                        if (ben)
                                            ben->eslestir(o);
                                    }});
            b->setObjectName(QStringLiteral("pg-oneri-%1").arg(o.cariId));
            b->setEnabled(!mesgul);
            od->addWidget(b);
        }
        d->addWidget(rpKart(Ikon{0xf0c1}, QStringLiteral("Eşleme önerileri"),
                            QStringLiteral("Adı bir pazaryerini anan, eşlenmemiş cariler"), oneriler));
    }

    // The category columns come from the data. The header and each row run through this same list,
    // which keeps an amount under its own heading.
    const QList<std::pair<QString, QString>> kategoriler = v.kategoriSutunlari();
    {
        QList<DpxSutun> s{DpxSutun::esnek(QStringLiteral("Pazaryeri"), 2)};
        for (const auto &[k, ad] : kategoriler)
            s << DpxSutun::sabit(ad, 110, true);
        s << DpxSutun::sabit(QStringLiteral("Net gider"), 120, true)
          << DpxSutun::sabit(QStringLiteral("Ciro"), 120, true);
        // The width passed on grows with the categories: four give 740, of which the categories
        // take 440 and the two fixed columns at the end 240.
        auto *t = new DpxTablo(s, 110.0 * kategoriler.size() + 300, w);
        t->setObjectName(QStringLiteral("pgKirilim"));
        QList<DpxSatir> satirlar;
        for (const PgPazaryeri &p : v.pazaryerleri) {
            DpxSatir r{DpxHucre::metin(p.ad, kalin())};
            for (const auto &[k, ad] : kategoriler)
                r << DpxHucre::metin(azPara(p.kategori(k)));
            r << DpxHucre::metin(azPara(p.gider), kalin());
            // A marketplace without a turnover figure gets a dash, which keeps it apart from one
            // whose turnover is zero.
            r << DpxHucre::metin(p.ciro ? azPara(*p.ciro) : QStringLiteral("—"));
            satirlar << r;
        }
        t->satirlariAyarla(std::move(satirlar));
        // The table is complete before this call because tabloYada may delete it.
        d->addWidget(
            rpKart(Ikon{0xf0ce}, QStringLiteral("Pazaryeri kırılımı"), {},
                   tabloYada(w, v.pazaryerleri.isEmpty(),
                             QStringLiteral("Eşlenmiş pazaryeri carisi yok. Cari kartından ya da önerilerden "
                                            "eşleyin."),
                             t)));
    }
    {
        auto *t = new DpxTablo({DpxSutun::esnek(QStringLiteral("Pazaryeri"), 2),
                                DpxSutun::sabit(QStringLiteral("Reklam faturası"), 120, true),
                                DpxSutun::sabit(QStringLiteral("Girilen harcama"), 120, true),
                                DpxSutun::sabit(QStringLiteral("Etkin tutar"), 120, true),
                                DpxSutun::sabit(QStringLiteral("Kaynak"), 80)},
                               700, w);
        t->setObjectName(QStringLiteral("pgReklam"));
        QList<DpxSatir> satirlar;
        // The effective amount is taken as it comes with the data; harcamaEtkin only names its
        // source, the entered expense or the invoice.
        for (const PgPazaryeri &p : v.pazaryerleri)
            satirlar << DpxSatir{
                DpxHucre::metin(p.ad), DpxHucre::metin(azPara(p.reklamFatura)),
                DpxHucre::metin(azPara(p.reklamHarcama)), DpxHucre::metin(azPara(p.reklamEtkin), kalin()),
                DpxHucre::metin(p.harcamaEtkin ? QStringLiteral("Harcama") : QStringLiteral("Fatura"))};
        t->satirlariAyarla(std::move(satirlar));
        d->addWidget(rpKart(
            Ikon{0xf0a1}, QStringLiteral("Reklam harcaması"), {},
            tabloYada(w, v.pazaryerleri.isEmpty(), QStringLiteral("Bu dönemde reklam verisi yok."), t)));
    }
    {
        auto *t = new DpxTablo({DpxSutun::sabit(QStringLiteral("Tarih"), 100),
                                DpxSutun::sabit(QStringLiteral("Pazaryeri"), 110),
                                DpxSutun::esnek(QStringLiteral("Kampanya / açıklama"), 4),
                                DpxSutun::sabit(QStringLiteral("Tutar (KDV hariç)"), 130, true),
                                DpxSutun::sabit(QString(), 210, true)},
                               700, w);
        t->setObjectName(QStringLiteral("pgHarcamalar"));
        QList<DpxSatir> satirlar;
        for (const PgHarcama &h : v.harcamalar) {
            DpxParca metin = DpxParca::metin(h.metin());
            // The text is repeated as a tooltip so that a long description can be read where the
            // column is too narrow. std::get throws if the part holds another kind, so this relies
            // on DpxParca::metin having made a text part.
            std::get<DpxParca::Metin>(metin.icerik).ipucu = h.metin();
            DpxSatir r{DpxHucre::metin(azTarih(h.tarih)), DpxHucre::metin(v.pazaryeriAdi(h.pazaryeri)),
                       DpxHucre::parca(metin), DpxHucre::metin(azPara(h.tutar))};
            // An expense that came from another module cannot be deleted here. Its row gets an
            // empty last cell, so that it still has five cells for the five columns.
            if (v.yazabilir && !h.baskaModulden) {
                const bool grup = !h.excelGrubu().isEmpty();
                // The action stays empty while a write runs, so the delete button has nothing to
                // call; the deletable rows then all show the busy label.
                std::function<void()> eylem;
                if (!mesgul)
                    eylem = [ben, h] {
                        if (ben)
                            ben->harcamaSil(h);
                    };
                r << DpxHucre::satirlar({{DpxParca::dugme(
                    {.etiket = mesgul ? QStringLiteral("Siliniyor…")
                                      : (grup ? QStringLiteral("Aktarımı sil") : QStringLiteral("Sil")),
                     .simge = Ikon{0xf1f8},
                     .eylem = eylem,
                     .ipucu = grup ? QStringLiteral("Bu Excel aktarımının tüm satırlarını sil") : QString(),
                     .renk = QColor::fromRgba(kirmizi600),
                     .ic = {10, 4, 10, 4}})}});
            } else {
                r << DpxHucre::metin(QString());
            }
            satirlar << r;
        }
        t->satirlariAyarla(std::move(satirlar));
        d->addWidget(rpKart(
            Ikon{0xf03a}, QStringLiteral("Girilen harcamalar"), {},
            tabloYada(w, v.harcamalar.isEmpty(), QStringLiteral("Bu dönemde girilmiş harcama yok."), t)));
    }
    // The stretch takes up the spare height, which keeps the cards together at the top on a tall
    // window.
    d->addStretch(1);
    return w;
}

// A hataGoster that has been set takes the place of the error dialog; either way the caller goes
// on only after it has finished.
QCoro::Task<> PazarGiderEkrani::hataBildir(QString baslik, QString metin) {
    if (hataGoster)
        co_await hataGoster(std::move(baslik), std::move(metin));
    else
        co_await dpxHata(this, std::move(baslik), std::move(metin));
}

// Tells the user how a write ended. A stored or uncertain one gets a passing notice, while a
// refused one, or one held back by an open write, gets a dialog under the given heading.
QCoro::Task<> PazarGiderEkrani::sonucBildir(PazarGiderDenetleyici::Sonuc s, QString baslik) {
    using S = PazarGiderDenetleyici::Sonuc;
    // A hidden page reports nothing, and mesgul means that no write was started, so the last
    // message would belong to another one.
    if (!isVisible() || s == S::mesgul)
        co_return;
    // The text is copied before the dialog can wait, because the next write clears the
    // controller's message.
    const QString mesaj = denetleyici_->sonMesaj();
    if (s == S::kaydedildi)
        dpxBildirim(this, mesaj);
    else if (s == S::belirsiz)
        dpxBildirim(this, QStringLiteral("Sonuç belirsiz"), {.alt = mesaj, .hata = true});
    else
        co_await hataBildir(std::move(baslik), mesaj);
}

QCoro::Task<> PazarGiderEkrani::eslestir(PgOneri oneri) {
    QPointer<PazarGiderEkrani> ben(this);
    const PazarGiderDenetleyici::Sonuc s = co_await denetleyici_->eslestir(std::move(oneri));
    // The reload inside the controller's write also has to finish before this point, which leaves
    // time for the page to be closed.
    if (ben)
        co_await ben->sonucBildir(s, QStringLiteral("Eşlenemedi"));
}

// Asks first, then deletes. The expense is held by value, since the row it came from may be
// rebuilt while the question is open.
QCoro::Task<> PazarGiderEkrani::harcamaSil(PgHarcama harcama) {
    QPointer<PazarGiderEkrani> ben(this);
    // This is the same test the controller uses to choose between group and single deletion, so
    // the question names what will really go: all rows of the import, or one expense with its date
    // and amount.
    const bool grup = !harcama.excelGrubu().isEmpty();
    QString baslik = grup ? QStringLiteral("Aktarım silinsin mi?") : QStringLiteral("Harcama silinsin mi?");
    QString metin = grup ? QStringLiteral("Bu Excel aktarımındaki TÜM satırlar silinecek.")
                         : azTarih(harcama.tarih) + QStringLiteral(" · ") + azPara(harcama.tutar);
    bool evet = false;
    // An onayla that has been set answers in place of the dialog.
    if (onayla) {
        evet = co_await onayla(std::move(baslik), std::move(metin));
    } else {
        DpxOnayAyari ayar{.metin = std::move(metin), .maddeler = {}, .tehlike = true};
        QString sil = QStringLiteral("Sil");
        evet = co_await dpxOnay(this, std::move(baslik), std::move(sil), std::move(ayar));
    }
    // The page may have been closed or left while the question was open; a yes given then deletes
    // nothing.
    if (!evet || !ben || !ben->isVisible())
        co_return;
    const PazarGiderDenetleyici::Sonuc s = co_await denetleyici_->harcamaSil(std::move(harcama));
    if (ben)
        co_await ben->sonucBildir(s, QStringLiteral("Silinemedi"));
}

// Wraps one of the controller's write methods for an entry window, which calls it with a body and
// gets the outcome back. The window thus needs to know neither the controller nor which write it
// sends.
PgGonder PazarGiderEkrani::gonderici(Yazma yaz, QString hataBasligi) {
    QPointer<PazarGiderEkrani> ben(this);
    return [ben, yaz, hataBasligi](Json govde) -> QCoro::Task<PgGonderimSonucu> {
        // The outer function only starts this coroutine and passes its captures on as arguments,
        // so a send in progress does not depend on the window keeping the function.
        return [](QPointer<PazarGiderEkrani> e, Yazma y, QString baslik,
                  Json g) -> QCoro::Task<PgGonderimSonucu> {
            if (!e)
                co_return PgGonderimSonucu{};
            const PazarGiderDenetleyici::Sonuc s = co_await (e->denetleyici_->*y)(std::move(g));
            if (!e)
                co_return PgGonderimSonucu{.sonuc = s};
            // A refusal is not reported here: it goes back with its message, so the window can
            // show it and the user can correct the entry. Other outcomes are reported by the page
            // itself.
            if (s != PazarGiderDenetleyici::Sonuc::reddedildi)
                co_await e->sonucBildir(s, std::move(baslik));
            // The report may have waited on a dialog, so the screen is checked once more before
            // its message is read.
            co_return PgGonderimSonucu{.sonuc = s, .mesaj = e ? e->denetleyici_->sonMesaj() : QString()};
        }(ben, yaz, hataBasligi, std::move(govde));
    };
}

QCoro::Task<> PazarGiderEkrani::harcamaEkle() {
    const auto &v = denetleyici_->veri();
    // The window needs the marketplace names from a loaded answer, and opening it during another
    // write would only lead to a mesgul.
    if (!v || denetleyici_->yaziyor())
        co_return;
    PgGonder gonder = gonderici(&PazarGiderDenetleyici::harcamaEkle, QStringLiteral("Harcama kaydedilemedi"));
    co_await pgHarcamaPenceresi(this, v->pazaryeriAdlari, std::move(gonder));
}

QCoro::Task<> PazarGiderEkrani::topluAktar() {
    const auto &v = denetleyici_->veri();
    if (!v || denetleyici_->yaziyor())
        co_return;
    PgGonder gonder = gonderici(&PazarGiderDenetleyici::topluAktar, QStringLiteral("Aktarım kaydedilemedi"));
    // The pasted rows go out as one body in one write, so the import is stored, refused or left
    // uncertain under a single key.
    co_await pgYapistirPenceresi(this, v->pazaryeriAdlari, std::move(gonder));
}

QCoro::Task<> PazarGiderEkrani::donemSec() {
    QPointer<PazarGiderEkrani> ben(this);
    const QDate bugun = rpBugun();
    QDate bas = QDate::fromString(denetleyici_->bas(), Qt::ISODate);
    QDate bit = QDate::fromString(denetleyici_->bit(), Qt::ISODate);
    // A period that is empty or not an ISO date falls back to the span from 1 January of this year
    // to today, so the picker opens with a valid range even before the first answer.
    if (!bas.isValid())
        bas = QDate(bugun.year(), 1, 1);
    if (!bit.isValid())
        bit = bugun;
    QString baslik = QStringLiteral("Dönem seçin");
    const std::optional<std::pair<QDate, QDate>> aralik =
        co_await dpxTarihAraligiSor(this, std::move(baslik), QDate(2020, 1, 1), bugun, bas, bit);
    // Without a chosen range, or with the page gone or hidden, the current period stays and
    // nothing is loaded.
    if (!aralik || !ben || !ben->isVisible())
        co_return;
    // The dates go back in the ISO form in which they were read above, the form the controller
    // keeps and sends.
    QString yeniBas = aralik->first.toString(Qt::ISODate);
    QString yeniBit = aralik->second.toString(Qt::ISODate);
    // The new data and any error arrive through degisti, so nothing is left to do here after the
    // load.
    co_await denetleyici_->donemAyarla(std::move(yeniBas), std::move(yeniBit));
}

} // namespace tarvix
