#pragma once

// The base of an editor dialog over one invoice whose one write answers T (the note, the stock
// category, the account links): the blue editor frame with the invoice's number under its title,
// and the write that closes the dialog with a toast once it is done.

#include "app/core/tema.h"
#include "app/ekranlar/fatura/fat_pencereler.h"

#include <optional>
#include <utility>

namespace tarvix {

template <typename T> class FatFaturaDuzenleyicisi : public FatYazmaPenceresi {
public:
    // The frame's own parts; altEk follows the invoice's number under the title.
    struct Baslik {
        QString metin;
        Ikon simge;
        int genislik;
        QString etiket; // the main button's
        QString altEk{};
    };

    FatFaturaDuzenleyicisi(Kapsayici &oturum, qint64 id, QString faturaNo, const Baslik &baslik,
                           QWidget *ust = nullptr)
        : FatYazmaPenceresi(oturum, cerceve(faturaNo, baslik), ust), id_(id), no_(std::move(faturaNo)) {}

protected:
    struct Bildirim {
        QString mesaj;
        QString alt;
    };

    // The toast of a done write: its text and its second line.
    virtual Bildirim basari(const FatYazmaSonucu<T> &sonuc) const = 0;
    // What a refusal does beside the error under the fields (an open outcome shows its warning only).
    virtual void reddedildi(const FatHata &) {}

    // Sends yazma under kimlik (yazmaCalistir); done, the dialog closes with basari's toast.
    QCoro::Task<> gonder(QString kimlik, FatDenetliYazma<T> yazma) {
        QCoro::Task<std::optional<FatYazmaSonucu<T>>> gorev =
            yazmaCalistir<T>(std::move(kimlik), std::move(yazma));
        const std::optional<FatYazmaSonucu<T>> sonuc = co_await std::move(gorev);
        if (!sonuc)
            co_return;
        if (sonuc->tamam()) {
            const Bildirim b = basari(*sonuc);
            bitir(b.mesaj, b.alt);
        } else if (!sonuc->belirsiz) {
            reddedildi(*sonuc->hata);
        }
    }

    const qint64 id_;
    const QString no_;

private:
    static Cerceve cerceve(const QString &faturaNo, const Baslik &b) {
        return {.baslik = b.metin,
                .altBaslik = faturaNo + b.altEk,
                .simge = b.simge,
                .renk = Tema::Palet::mavi600,
                .genislik = b.genislik,
                .etiket = b.etiket,
                .duzenleyici = true};
    }
};

} // namespace tarvix
