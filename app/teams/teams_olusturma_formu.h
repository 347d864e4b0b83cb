#pragma once

// What the project and meeting forms share over a create on the workspace's write flow: the
// band of an open outcome with its "Tekrar dene" (same body, same id) and "Kaydedildi say", the
// error line, the window busy while a send or a read-back runs, and the reading of a step's end
// (stored: the bootstrap again and the window ends with the item; open: the bootstrap read back
// for the item new since the send; refused: the error line). The primary button is hidden while
// the create is open, so only the band's two ways go on.

#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/teams/teams_akislari.h"
#include "app/teams/teams_kisi_secici.h"
#include "app/teams/teams_ortak.h"
#include "app/teams/teams_provider.h"

#include <QLabel>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>

namespace tarvix::teams {

template <class T> class TeamsOlusturmaFormu : public QWidget {
public:
    using Akis = YazmaAkisi<T, TeamsHata>;

    bool belirsiz() const { return akis_ && akis_->asama() == YazmaAsamasi::belirsiz; }
    QString hata() const { return hata_; }
    BelirsizBant *bant() const { return bant_; }
    QList<qint64> &secili() { return secili_; }

    void pencereAyarla(DpxFormPenceresi *pencere) {
        pencere_ = pencere;
        pencere_->kirliIslevAyarla([this] { return kirli(); });
        ciz();
    }
    virtual bool kirli() const = 0;
    virtual QCoro::Task<> kaydet() = 0;

    QCoro::Task<> tekrarDene() {
        if (!belirsiz() || kaydediliyor_)
            co_return;
        kaydediliyor_ = true;
        hata_.clear();
        ciz();
        QCoro::Task<std::optional<T>> yazma = akis_->tekrarDene();
        QCoro::Task<> gorev = adimiIsle(std::move(yazma));
        co_await gorev;
    }

    QCoro::Task<> kaydedildiSay() {
        if (!belirsiz() || kaydediliyor_)
            co_return;
        QPointer<TeamsOlusturmaFormu> ben(this);
        co_await akis_->kaydedildiSay();
        if (!ben)
            co_return;
        teamsBootstrapProvider(kapsayici_).yenile();
        if (pencere_)
            pencere_->bitir(QVariant(false));
    }

protected:
    // belirsizMetni: the band's text while the create is open and nothing more was said.
    TeamsOlusturmaFormu(Kapsayici &kapsayici, QString belirsizMetni, QWidget *ust)
        : QWidget(ust), kapsayici_(kapsayici), belirsizMetni_(std::move(belirsizMetni)) {}

    virtual void ciz() = 0;
    virtual QString birincilEtiket() const = 0;

    // The band (named ad) with its two ways.
    BelirsizBant *bantKur(const QString &ad) {
        bant_ = new BelirsizBant({.ad = ad,
                                  .baslik = QStringLiteral("Sonuç belirsiz"),
                                  .dugmeler = {{BelirsizBant::kTekrarDene, QStringLiteral("tekrarDene"),
                                                [this] { tekrarDene(); }, true},
                                               {BelirsizBant::kKaydedildiSay, QStringLiteral("kaydedildiSay"),
                                                [this] {
                                                    kaydedildiSay();
                                                }}}},
                                 this);
        return bant_;
    }

    bool mesgul() const {
        return kaydediliyor_ ||
               (akis_ && (akis_->sorguluyor() || akis_->asama() == YazmaAsamasi::gonderiliyor));
    }

    // The band, the error line, the window's busy state and its primary button as the flow stands.
    void akisiCiz() {
        const bool m = mesgul();
        if (belirsiz()) {
            QString metin = bant_->metin();
            if (metin.isEmpty())
                metin = belirsizMetni_;
            bant_->goster(metin, m);
        } else {
            bant_->goster(QString(), false);
        }
        const bool yeniHata = !hata_.isEmpty() && hataEtiketi_->text() != hata_;
        hataEtiketi_->setText(hata_);
        hataEtiketi_->setVisible(!hata_.isEmpty());
        if (yeniHata)
            hatayiGoster(hataEtiketi_);
        if (!pencere_)
            return;
        pencere_->mesgulAyarla(m);
        if (belirsiz() != birincilGizli_) {
            birincilGizli_ = belirsiz();
            QPointer<TeamsOlusturmaFormu> ben(this);
            if (birincilGizli_)
                pencere_->birincilAyarla(QString(), {});
            else
                pencere_->birincilAyarla(birincilEtiket(), [ben] {
                    if (ben)
                        ben->kaydet();
                });
        }
    }

    // The people picker in kisiYeri_ in place of its loading line, once the bootstrap brings the
    // contacts.
    void kisiSeciciKoy(const std::optional<TeamsBootstrap> &b) {
        if (!b || kisilerVar_)
            return;
        kisilerVar_ = true;
        if (yukleniyor_)
            yukleniyor_->deleteLater();
        yukleniyor_ = nullptr;
        secici_ = new TeamsKisiSecici({.kisiler = b->contacts,
                                       .secili = &secili_,
                                       .sorgu = sorgu_,
                                       .sorguDegisti = [this](const QString &q) { sorgu_ = q; },
                                       .secimDegisti =
                                           [this] {
                                               ciz();
                                           }},
                                      kisiYeri_);
        kisiYeri_->layout()->addWidget(secici_);
    }

    // Sends the create and reads what it came to.
    QCoro::Task<> olustur(Json govde, typename Akis::Gonderim gonderim) {
        QCoro::Task<std::optional<T>> yazma = akis_->yaz(std::move(govde), std::move(gonderim));
        QCoro::Task<> gorev = adimiIsle(std::move(yazma));
        co_await gorev;
    }

    Kapsayici &kapsayici_;
    Akis *akis_ = nullptr;
    DpxFormPenceresi *pencere_ = nullptr;
    BelirsizBant *bant_ = nullptr;
    QLabel *hataEtiketi_ = nullptr;
    bool kaydediliyor_ = false;
    QString hata_;
    // The people picked, the picker's search, and where it stands.
    QList<qint64> secili_;
    QString sorgu_;
    QWidget *kisiYeri_ = nullptr;
    QLabel *yukleniyor_ = nullptr;
    TeamsKisiSecici *secici_ = nullptr;

private:
    QCoro::Task<> adimiIsle(QCoro::Task<std::optional<T>> yazma) {
        QPointer<TeamsOlusturmaFormu> ben(this);
        QCoro::Task<TeamsAdimi<T>> adim = teamsAdimi(std::move(yazma));
        TeamsAdimi<T> s = co_await adim;
        if (!ben)
            co_return;
        QCoro::Task<> gorev = sonucuIsle(std::move(s.sonuc), s.durumHatasi.value_or(QString()));
        co_await gorev;
    }

    QCoro::Task<> sonucuIsle(std::optional<T> sonuc, QString durumHatasi) {
        QPointer<TeamsOlusturmaFormu> ben(this);
        kaydediliyor_ = false;
        // The earlier open create was found stored while a changed input waited: that one is the
        // result.
        if (!sonuc && akis_->asama() == YazmaAsamasi::basarili && akis_->sonuc())
            sonuc = akis_->sonuc();
        if (sonuc) {
            teamsBootstrapProvider(kapsayici_).yenile();
            if (pencere_)
                pencere_->bitir(QVariant::fromValue(*sonuc));
            co_return;
        }
        if (akis_->asama() == YazmaAsamasi::belirsiz) {
            hata_.clear();
            bant_->metinAyarla(belirsizMetni_);
            ciz();
            // The read-back: the panel's lists again, and the new item looked for among them.
            teamsBootstrapProvider(kapsayici_).yenile();
            const YazmaSorgusu s = co_await akis_->durumuSor();
            if (!ben)
                co_return;
            if (s == YazmaSorgusu::tamamlandi && akis_->sonuc()) {
                teamsBootstrapProvider(kapsayici_).yenile();
                if (pencere_)
                    pencere_->bitir(QVariant::fromValue(*akis_->sonuc()));
                co_return;
            }
            ciz();
            co_return;
        }
        if (!durumHatasi.isEmpty())
            hata_ = durumHatasi;
        else if (akis_->hata())
            hata_ = hataMetni(*akis_->hata());
        ciz();
    }

    QString belirsizMetni_;
    bool birincilGizli_ = false;
    bool kisilerVar_ = false;
};

// The form G in the kit's window over baglam with its leave guard: the item created (or edited),
// none when the window was cancelled or an open create counted as stored.
template <class T, class G>
QCoro::Task<std::optional<T>> teamsFormAc(QWidget *baglam, G *govde, DpxFormPenceresi::Ayar ayar) {
    ayar.govde = govde;
    auto *pencere = new DpxFormPenceresi(std::move(ayar));
    govde->pencereAyarla(pencere);
    QPointer<G> g(govde);
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde, [g] {
        if (g)
            g->kaydet();
    });
    const FormPenceresiAyari p;
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere, p);
    if (sonuc.canConvert<T>())
        co_return sonuc.value<T>();
    co_return std::nullopt;
}

} // namespace tarvix::teams
