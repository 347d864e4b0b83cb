#pragma once

// Under the line grid: one row per new line the server has not confirmed yet (queued, being sent,
// uncertain or failed, with "Tekrar dene" and "Vazgeç" on the last two), and the strip of a
// paused bulk add ("Devam et", "Kalanlardan vazgeç"). Drawn from the editor's controller, which
// owns the queue and its rules.

#include "app/ekranlar/teklif/editor/tkl_editor_denetcisi.h"
#include "app/kit/ikon.h"

#include <QHash>
#include <QPointer>
#include <QRgb>
#include <QWidget>

class QVBoxLayout;

namespace tarvix {

struct TklBekleyenGorunum {
    QString tipEtiketi;
    QString durumMetni;
    Ikon isaret{}; // none with the spinner
    bool doner = false;
    QRgb renk = 0;
    bool tekrar = false;
    QString tekrarIpucu; // only for the uncertain one: the same request id goes again
    bool vazgec = false;
};

TklBekleyenGorunum tklBekleyenGorunumu(const TklBekleyenKalem &k, bool kilitli);
// "Toplu ekleme durdu: 7 satır sırada bekliyor (gönderilmedi)."
QString tklTopluSeritMetni(int siradaki);

class TklBekleyenSatirlari : public QWidget {
    Q_OBJECT
public:
    // kilitli: whether the grid takes changes now (asked at every redraw).
    TklBekleyenSatirlari(TeklifEditorDenetcisi *denetci, std::function<bool()> kilitli,
                         QWidget *ust = nullptr);

    // Rebuilt after the controller's change, once per turn of the event loop.
    void yenile();

private:
    void kur();
    QWidget *seritYap(int siradaki);
    QWidget *satirYap(const TklBekleyen &k, const TklBekleyenGorunum &g);
    void birak(QWidget *w);

    struct Satir {
        QWidget *w = nullptr;
        QString imza; // what the row shows, to know when it must be made again
    };

    QPointer<TeklifEditorDenetcisi> denetci_;
    std::function<bool()> kilitli_;
    QVBoxLayout *dizi_ = nullptr;
    bool bekliyor_ = false;
    Satir serit_;
    QHash<QString, Satir> satirlar_; // by the pending line's intent
};

} // namespace tarvix
