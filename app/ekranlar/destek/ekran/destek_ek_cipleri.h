#pragma once

// The attachments chosen for a send as the reply box and the new-ticket window show them: a chip
// for each, and the files that were refused, with why.

#include "app/ekranlar/destek/ek/destek_ek_secimi.h"

#include <QList>
#include <QString>

#include <functional>

class QLayout;

namespace tarvix {

// Lays the chips into duzen again (what was there is deleted): each attachment's kind, its name
// and size (elided; the whole in the tooltip) and a remove button, enabled while etkin, that hands
// kaldir that attachment.
void destekEkCipleriniCiz(QLayout *duzen, const QList<DestekEkAdayi> &ekler, bool etkin,
                          const std::function<void(const DestekEkAdayi &)> &kaldir);

// "Eklenmedi:" and a line for each refused file: its name and the reason.
QString destekRetMetni(const QList<DestekEkReddi> &retler);

} // namespace tarvix
