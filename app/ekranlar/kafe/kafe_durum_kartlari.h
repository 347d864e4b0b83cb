#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace tarvix {

class KafeHata;
class KfDurumKarti;

// What a cafe screen shows in place of content that failed to load, tested in this order: a server
// without the cafe's desktop endpoints gets the plug card ("Tekrar dene" and "Web panelinde aç",
// which opens webYolu in the web panel); a 403 the lock card with the error's message; anything
// else "Yüklenemedi" with the message and "Tekrar dene".
KfDurumKarti *kafeDurumKarti(const KafeHata &hata, std::function<void()> tekrar,
                             QString webYolu = QStringLiteral("/zelpa-kafem"), QWidget *ust = nullptr);

// The card of a cafe screen the user has no right for: the lock, "Yetkiniz yok" and the
// explanation, without buttons.
KfDurumKarti *kafeYetkiYokKarti(const QString &aciklama, QWidget *ust = nullptr);

} // namespace tarvix
