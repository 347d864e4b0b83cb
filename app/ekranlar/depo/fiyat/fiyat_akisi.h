#pragma once

// The one road of a price change: the server's preview, the user's confirmation in the preview
// dialog (typing the affected count when the server asks, and only as the owner where needed),
// then the apply with the preview's signature. Group details and removal go without a preview;
// an operation is undone through its own preview and a danger prompt.

#include "app/ekranlar/depo/fiyat/fiyat_kayitlari.h"
#include "app/kit/dpx_onay.h"
#include "app/tarvix_shared/core/json_fwd.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace tarvix {

class DepoFiyatIstemci;
class DpxDugme;
class DpxGirdi;
class DpxPencere;

// How the flows talk to the user. The program's are the kit's dialogs; tests put their own.
struct FiyatArayuzu {
    std::function<QCoro::Task<bool>(QWidget *, FiyatOnizleme, bool sahip, bool sahipGerekir)> onizleme;
    std::function<QCoro::Task<bool>(QWidget *, QString baslik, QString onayEtiketi, DpxOnayAyari)> onay;
    std::function<QCoro::Task<>(QWidget *, QString baslik, QString metin)> hata;
    std::function<void(QWidget *, QString mesaj, QString alt)> bildirim;

    static const FiyatArayuzu &program();
};

struct FiyatAkisAyari {
    bool etkisizseDogrudan = false; // no dialog for a change that touches nothing and asks nothing
    bool sahipGerekir = false;      // only the owner may confirm
    const FiyatArayuzu *arayuz = nullptr;
};

// Preview, confirm, apply. The result, or none when the preview failed, the user did not
// confirm, the host went away or the apply failed (each failure after one error box).
QCoro::Task<std::optional<FiyatSonucu>> fiyatDegisikligiUygula(QWidget *baglam, DepoFiyatIstemci &istemci,
                                                               Json degisiklik, bool sahip,
                                                               FiyatAkisAyari ayar = {});
// Applies without a preview.
QCoro::Task<std::optional<FiyatSonucu>> fiyatBilgisiKaydet(QWidget *baglam, DepoFiyatIstemci &istemci,
                                                           Json degisiklik,
                                                           const FiyatArayuzu *arayuz = nullptr);
// True exactly when the undo was applied.
QCoro::Task<bool> fiyatIsleminiGeriAl(QWidget *baglam, DepoFiyatIstemci &istemci, FiyatIslemi islem,
                                      bool sahip, const FiyatArayuzu *arayuz = nullptr);

// The undo prompt's text and items for an operation and its undo preview.
QString fiyatGeriAlmaMetni(const FiyatIslemi &islem);
QStringList fiyatGeriAlmaMaddeleri(const FiyatGeriAlOnizleme &onizleme);

// The preview dialog's body: counters, the web-store note, warnings, samples, the second
// confirmation and the owner block. Its frame's primary button works only when confirming is
// allowed.
class FiyatOnizlemeGovdesi : public QWidget {
    Q_OBJECT
public:
    FiyatOnizlemeGovdesi(FiyatOnizleme onizleme, bool sahip, bool sahipGerekir, QWidget *ust = nullptr);

    const FiyatOnizleme &onizleme() const { return onizleme_; }
    bool tehlike() const;
    bool sahipEngeli() const;
    bool adetTamam() const;
    // Closes the dialog with yes when allowed; otherwise nothing.
    void onayla();
    // The count field (null without a second confirmation), the counters' values by caption.
    DpxGirdi *adetAlani() const { return adet_; }
    QString sayacDegeri(const QString &baslik) const;
    QStringList uyarilar() const { return uyarilar_; }
    // Made by fiyatOnizlemePenceresi: its primary button, kept in step with the count.
    void birincilBagla(DpxDugme *dugme);

Q_SIGNALS:
    void onaylandi();

private:
    void durumuGuncelle();

    FiyatOnizleme onizleme_;
    bool sahip_;
    bool sahipGerekir_;
    DpxGirdi *adet_ = nullptr;
    QPointer<DpxDugme> birincil_;
    QHash<QString, QString> sayaclar_;
    QStringList uyarilar_;
};

// The whole preview dialog (frame and body), for dpxDiyalogAc; it closes with true on confirm.
DpxPencere *fiyatOnizlemePenceresi(FiyatOnizleme onizleme, bool sahip, bool sahipGerekir);

} // namespace tarvix
