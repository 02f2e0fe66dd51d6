// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing of its own: the link check of an area library is made of that library alone.
