/*
 * Shows the locations of one warehouse and a form that adds, edits and deletes them. The rows come
 * from liste_, the session's watched list for depoId_; its change signal leads to yenile(), which
 * redraws everything from that list, mesgul_ and duzenlenen_. kaydet() and sil() set mesgul_, wait
 * for the server, ask the session's lists to reload and only then touch the widget again, after
 * checking that it still exists. Messages and the delete question go through sorular_, which a
 * caller may supply.
 */
#include "app/ekranlar/depo/depo_lokasyon_bolumu.h"

#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/kit/depo_form.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_yazi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// Creates the label empty; callers set the text afterwards. Wrapping is on, so long names and
// error texts break instead of widening the section.
QLabel *yazi(qreal boyut, QFont::Weight agirlik, QRgb renk, QWidget *ust) {
    auto *l = dpxDuzEtiket(QString(), ust);
    l->setFont(dpxYazi(boyut, agirlik));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    l->setWordWrap(true);
    return l;
}

DepoLokasyonBolumu::Sorular pencereSorulari(QWidget *bolum) {
    // These functions may be called after a wait, when the section has been closed. The QPointer
    // turns null then, and the error and notice functions do nothing.
    QPointer<QWidget> b(bolum);
    DepoLokasyonBolumu::Sorular s;
    s.hata = [b](const QString &baslik, const QString &detay) {
        if (b)
            dpxHata(b, baslik, detay);
    };
    s.bildirim = [b](const QString &mesaj, const QString &alt) {
        if (b)
            dpxBildirim(b->window(), mesaj, {.alt = alt});
    };
    s.onay = [b](QString baslik, QStringList maddeler) {
        return dpxOnay(b, std::move(baslik), QStringLiteral("Sil"),
                       {.metin = {}, .maddeler = std::move(maddeler), .tehlike = true});
    };
    return s;
}

} // namespace

DepoLokasyonBolumu::DepoLokasyonBolumu(Kapsayici &oturum, qint64 depoId, QWidget *ust)
    : DepoLokasyonBolumu(oturum, depoId, {}, ust) {
    // Set only after the other constructor has finished, because a QPointer to this needs the
    // QWidget base to exist. The first yenile() has run by then with empty functions, so yenile()
    // must not call sorular_.
    sorular_ = pencereSorulari(this);
}

DepoLokasyonBolumu::DepoLokasyonBolumu(Kapsayici &oturum, qint64 depoId, Sorular sorular, QWidget *ust)
    : QWidget(ust), oturum_(oturum), depoId_(depoId), sorular_(std::move(sorular)),
      liste_(depoLokasyonlariProvider(oturum).izle(depoId)) {
    auto *kok = dpxDikeyDuzen(this, 10, {12, 12, 12, 12});
    baslik_ = yazi(13, QFont::DemiBold, Tema::Palet::gri800, this);
    kok->addWidget(baslik_);
    auto *kaydirma = dpxKaydirmaAlani(this);
    kaydirma->setMaximumHeight(180);
    satirlar_ = new QWidget;
    satirDuzeni_ = dpxDikeyDuzen(satirlar_, 4);
    kaydirma->setWidget(satirlar_);
    kok->addWidget(kaydirma);

    koridor_ = new DpxGirdi({.ipucu = QStringLiteral("Koridor")});
    raf_ = new DpxGirdi({.ipucu = QStringLiteral("Raf")});
    goz_ = new DpxGirdi({.ipucu = QStringLiteral("Göz")});
    auto *satir1 = dpxYatayDuzen(nullptr, 8);
    // Equal stretch gives the three fields the same width.
    for (DpxGirdi *g : {koridor_, raf_, goz_})
        satir1->addWidget(g, 1);
    kok->addLayout(satir1);
    kod_ = new DpxGirdi({.ipucu = QStringLiteral("Kod (boş = A-03-2)")});
    // Enter in this field saves just as the button does. Disabling the button does not stop this
    // path; the mesgul_ check in kaydet() does.
    ad_ = new DpxGirdi({.ipucu = QStringLiteral("Ad (isteğe bağlı)"), .enter = [this] {
                            kaydet();
                        }});
    vazgec_ = new DpxDugme({.etiket = QStringLiteral("Vazgeç"), .eylem = [this] {
                                temizle();
                            }});
    kaydet_ = new DpxDugme({.etiket = QStringLiteral("Ekle"), .simge = Ikon{0xf067}, .eylem = [this] {
                                kaydet();
                            }});
    kaydet_->setObjectName(QStringLiteral("lokasyonKaydet"));
    auto *satir2 = dpxYatayDuzen(nullptr, 8);
    satir2->addWidget(kod_, 1);
    satir2->addWidget(ad_, 1);
    satir2->addWidget(vazgec_);
    satir2->addWidget(kaydet_);
    kok->addLayout(satir2);

    // With this as receiver, Qt drops the connection when the section is destroyed. The direct
    // call that follows draws the state the list already has, for which no signal would come.
    connect(&liste_.sinyal(), &SaglayiciSinyali::degisti, this, &DepoLokasyonBolumu::yenile);
    yenile();
}

DepoLokasyonBolumu::~DepoLokasyonBolumu() = default;

QStringList DepoLokasyonBolumu::silmeMaddeleri(const DepoLokasyonu &l) {
    // A location used by 3 products gives two lines, an unused one only the second. The lines
    // inform the user; a count above 0 does not prevent deletion.
    QStringList maddeler;
    if (l.urunSayisi > 0)
        maddeler << QString::number(l.urunSayisi) +
                        QStringLiteral(
                            " ürünün kayıtlı lokasyonu bu; ürünlerdeki seçim kendiliğinden temizlenmez.");
    maddeler << QStringLiteral("Geçmiş hareketlerdeki lokasyon izi korunur.");
    return maddeler;
}

void DepoLokasyonBolumu::yenile() {
    const auto &d = liste_.durum();
    // Before the first answer there is no value and the list counts as empty; d.hata and
    // d.yukleniyor below tell that apart from a warehouse without locations.
    const QList<DepoLokasyonu> liste = d.deger.value_or(QList<DepoLokasyonu>());
    QString baslik = QStringLiteral("Lokasyonlar (koridor / raf / göz)");
    if (!liste.isEmpty())
        baslik += QStringLiteral(" · ") + QString::number(liste.size());
    if (mesgul_ || d.yukleniyor)
        baslik += QStringLiteral("  …");
    baslik_->setText(baslik);

    // Rows go later: this may run inside a click of one of their buttons.
    while (QLayoutItem *oge = satirDuzeni_->takeAt(0)) {
        // takeAt() only detaches the item. The widget is hidden at once, or the old row would stay
        // visible until the event loop deletes it; the layout item itself is ours to delete.
        if (QWidget *w = oge->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete oge;
    }
    // The error takes the place of the rows only when no list was ever loaded. After a failed
    // reload the earlier rows stay on screen.
    if (d.hata && !d.deger) {
        auto *l = yazi(12.5, QFont::Normal, Tema::Palet::kirmizi600, satirlar_);
        l->setText(QStringLiteral("Lokasyonlar alınamadı: ") + depoHataMetni(d.hata));
        // While the first load runs, this branch is entered with an empty list and draws no rows,
        // so "no locations" is not claimed too early.
        satirDuzeni_->addWidget(l);
    } else if (!liste.isEmpty() || d.yukleniyor) {
        for (const DepoLokasyonu &l : liste) {
            auto *satir = new QWidget(satirlar_);
            // Compared by id, since a reload brings new DepoLokasyonu objects for the same
            // locations.
            const bool secili = duzenlenen_ && duzenlenen_->id == l.id;
            satir->setObjectName(QStringLiteral("lokasyonSatiri"));
            // The selector names the row, which keeps the background and rounded corners off the
            // labels and buttons inside it.
            if (secili)
                satir->setStyleSheet(QStringLiteral("#lokasyonSatiri { background: %1; border-radius: 6px; }")
                                         .arg(Tema::stilRengi(Tema::Palet::mavi50)));
            auto *s = dpxYatayDuzen(satir, -1, {8, 4, 4, 4});
            auto *metinler = new QVBoxLayout;
            auto *ust = yazi(12.8, QFont::DemiBold, Tema::Palet::gri900, satir);
            ust->setText(l.etiket());
            auto *alt = yazi(11.5, QFont::Normal, Tema::Palet::gri500, satir);
            QStringList altParcalar;
            if (!l.parcalar().isEmpty())
                altParcalar << l.parcalar();
            altParcalar << QString::number(l.urunSayisi) + QStringLiteral(" ürün");
            alt->setText(altParcalar.join(QStringLiteral(" · ")));
            metinler->addWidget(ust);
            metinler->addWidget(alt);
            s->addLayout(metinler, 1);
            // Each button holds its own copy of the location because liste ends with this call.
            // The this-> is needed, as the local variable duzenle hides the method of that name.
            // While busy the button gets no action and is disabled as well.
            auto *duzenle =
                new DpxDugme({.simge = Ikon{0xf304},
                              .eylem = mesgul_ ? std::function<void()>() : [this, l] { this->duzenle(l); },
                              .ipucu = QStringLiteral("Düzenle")});
            auto *silDugmesi =
                new DpxDugme({.simge = Ikon{0xf1f8},
                              .eylem = mesgul_ ? std::function<void()>() : [this, l] { sil(l); },
                              .ipucu = QStringLiteral("Sil")});
            duzenle->setEnabled(!mesgul_);
            silDugmesi->setEnabled(!mesgul_);
            s->addWidget(duzenle);
            s->addWidget(silDugmesi);
            satirDuzeni_->addWidget(satir);
        }
    } else {
        auto *l = yazi(12.5, QFont::Normal, Tema::Palet::gri500, satirlar_);
        l->setText(QStringLiteral("Bu depoda lokasyon tanımlı değil."));
        satirDuzeni_->addWidget(l);
    }

    // Cancel is shown only while a location is being edited; the save button's text and icon
    // follow the same state.
    vazgec_->setVisible(duzenlenen_.has_value());
    vazgec_->setEnabled(!mesgul_);
    kaydet_->setEnabled(!mesgul_);
    kaydet_->setEtiket(duzenlenen_ ? QStringLiteral("Güncelle") : QStringLiteral("Ekle"));
    kaydet_->setSimge(duzenlenen_ ? Ikon{0xf00c} : Ikon{0xf067});
}

void DepoLokasyonBolumu::mesgulAyarla(bool mesgul) {
    mesgul_ = mesgul;
    // The redraw is what makes the flag visible: the buttons are enabled or disabled, and the dots
    // in the heading set, only in yenile().
    yenile();
}

void DepoLokasyonBolumu::duzenle(const DepoLokasyonu &l) {
    duzenlenen_ = l;
    koridor_->setMetin(l.koridor);
    raf_->setMetin(l.raf);
    goz_->setMetin(l.goz);
    kod_->setMetin(l.kod);
    // A name that merely repeats the code is shown as empty. With both "A-03-2" the field stays
    // blank, and saving sends an empty name instead of the old code, which matters when the code
    // is changed.
    ad_->setMetin(l.ad == l.kod ? QString() : l.ad);
    yenile();
}

void DepoLokasyonBolumu::temizle() {
    for (DpxGirdi *g : {koridor_, raf_, goz_, kod_, ad_})
        g->setMetin(QString());
    // Leaves edit mode, so the next kaydet() sends id 0 and adds a location. yenile() must come
    // after it, or the row would stay highlighted and the button would still say "Güncelle".
    duzenlenen_.reset();
    yenile();
}

QCoro::Task<> DepoLokasyonBolumu::kaydet() {
    if (mesgul_)
        co_return;
    // A name alone is not enough. Trimming serves this check only: the record below carries the
    // texts as typed. Returning here happens before the busy state is set, so nothing has to be
    // undone.
    if (koridor_->metin().trimmed().isEmpty() && raf_->metin().trimmed().isEmpty() &&
        goz_->metin().trimmed().isEmpty() && kod_->metin().trimmed().isEmpty()) {
        sorular_.hata(QStringLiteral("Lokasyon bilgisi eksik"),
                      QStringLiteral("Koridor, raf, göz ya da kodlardan en az birini girin."));
        co_return;
    }
    QPointer<DepoLokasyonBolumu> ben(this);
    mesgulAyarla(true);
    // Id 0 stands for a new location; an edited one sends its own id. The texts are copied before
    // the wait, so later typing does not change what is sent.
    LokasyonKaydi kayit{.id = duzenlenen_ ? duzenlenen_->id : 0,
                        .depoId = depoId_,
                        .koridor = koridor_->metin(),
                        .raf = raf_->metin(),
                        .goz = goz_->metin(),
                        .kod = kod_->metin(),
                        .ad = ad_->metin()};
    DepoLokasyonIstemci &istemci = depoLokasyonIstemciProvider(oturum_);
    // Fetched before the wait, because oturum_ is a member and must not be read once the section
    // may be gone.
    DepoLokasyonlariSaglayici *aile = &depoLokasyonlariProvider(oturum_);
    // A failure arrives as yanit.hata and not as an exception, so the lines after the wait run in
    // both cases and the busy state is released.
    QCoro::Task<IstekYaniti<DepoLokasyonu>> gorev = yanitiBekle(istemci.kaydet(std::move(kayit)));
    const IstekYaniti<DepoLokasyonu> yanit = co_await std::move(gorev);
    const std::optional<DepoLokasyonu> &kaydedilen = yanit.deger;
    // Stored or maybe stored: every list of locations reloads either way.
    aile->yenile();
    // Comes after the reload on purpose: other views of the locations need fresh data even if this
    // section was closed meanwhile. From here on members are used.
    if (!ben)
        co_return;
    if (kaydedilen) {
        sorular_.bildirim(QStringLiteral("Lokasyon kaydedildi"), kaydedilen->kod);
        // The form is emptied only on success; after a failure the typed values and the edit mode
        // remain for another try.
        temizle();
    } else {
        sorular_.hata(QStringLiteral("Lokasyon kaydedilemedi"), depoHataMetni(yanit.hata));
    }
    mesgulAyarla(false);
}

// l is taken by value, so it lives in the coroutine's frame through both waits, although the row
// that started the deletion may be rebuilt.
QCoro::Task<> DepoLokasyonBolumu::sil(DepoLokasyonu l) {
    // Without a question function nothing is deleted: there is no path to the server that skips
    // the confirmation.
    if (mesgul_ || !sorular_.onay)
        co_return;
    QPointer<DepoLokasyonBolumu> ben(this);
    QString baslik = u'"' + l.kod + QStringLiteral("\" lokasyonu silinsin mi?");
    const bool evet = co_await sorular_.onay(std::move(baslik), silmeMaddeleri(l));
    // The section can be closed while the question is open, so ben is checked here and once more
    // after the request.
    if (!evet || !ben)
        co_return;
    mesgulAyarla(true);
    DepoLokasyonIstemci &istemci = depoLokasyonIstemciProvider(oturum_);
    DepoLokasyonlariSaglayici *aile = &depoLokasyonlariProvider(oturum_);
    QCoro::Task<IstekYaniti<Json>> gorev = yanitiBekle(istemci.sil(l.id));
    const IstekYaniti<Json> yanit = co_await std::move(gorev);
    // Reloads after a failure too, since the location may have been deleted although the answer
    // was lost.
    aile->yenile();
    if (!ben)
        co_return;
    if (!yanit.hata) {
        sorular_.bildirim(QStringLiteral("Lokasyon silindi"), l.kod);
        // If the deleted location was in the form, the form is cleared; otherwise "Güncelle" would
        // send the id of a location that no longer exists. An edit of another location is left
        // alone.
        if (duzenlenen_ && duzenlenen_->id == l.id)
            temizle();
    } else {
        sorular_.hata(QStringLiteral("Lokasyon silinemedi"), depoHataMetni(yanit.hata));
    }
    mesgulAyarla(false);
}

} // namespace tarvix
